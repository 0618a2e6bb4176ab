/*
 * Checks the songs, roads and items in the built-in tables against the chart and sound code. The
 * first test gathers the roads and items of all songs and compares them with the tables both ways:
 * nothing in a table may go unused, and no chart may use what its table lacks. The second tries
 * the loudness meter on a known tone before trusting it with the songs.
 */
#include <gmock/gmock.h>

#include <numbers>
#include <set>
#include <sndfile.hh>

#include "framework/tables/level_tables.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "songs/chart/playable.hpp"
#include "songs/chart/steering.hpp"
#include "songs/sound/loudness.hpp"
#include "support/tables.hpp"

namespace songs {
namespace {

namespace Resources = engine::Resources;

const auto& Catalogue() {
    support::UseBuiltInTables();
    return game::SongDataManager::Instance().GetAllItem();
}

SndfileHandle OpenMusic(const game::SongData& song) { return {Resources::Find("Sounds/Songs/" + song.File).value()}; }

TEST(SongsShipped, EveryLevelIsPlayableAndTogetherTheyUseEveryRoadAndItem) {
    std::set<int> roads, items;
    for (const auto& song : Catalogue()) {
        SCOPED_TRACE(song->Name);
        const Chart chart = ParseChart(Resources::Read("Notes/" + song->Note).value());
        // The 1.0 keeps fractions of a second, which decide whether the run-out is long enough.
        EXPECT_THAT(FindFaults(chart, 1.0 * OpenMusic(*song).frames() / kSampleRate), testing::IsEmpty());
        // Only the song sorted first has to spare a rider who does nothing.
        EXPECT_EQ(KillsAnIdleRider(chart), song->SortId != 1);
        EXPECT_TRUE(Resources::Find("covers/" + song->Cover));
        for (const Row& row : chart) {
            roads.insert(static_cast<int>(row.road));
            for (const Item item : row.Encounters()) items.insert(static_cast<int>(item));
            EXPECT_TRUE(row.sound.empty() || Resources::Find("Sounds/SoundFX/" + row.sound)) << row.sound;
        }
    }

    // Item 0 occurs in charts without needing a row in the table.
    std::set<int> roadTable, itemTable{0};
    for (const auto& road : game::RoadDataManager::Instance().GetAllItem()) roadTable.insert(road->RoadId);
    for (const auto& item : game::ItemDataManager::Instance().GetAllItem()) {
        itemTable.insert(item->ItemId);
        EXPECT_EQ(IsPickUp(Item{item->ItemId}), item->ItemNum > 0) << item->ItemId;
    }
    EXPECT_EQ(roads, roadTable);
    EXPECT_EQ(items, itemTable);
}

TEST(SongsShipped, TheMeterReadsTheStandardsToneAndEverySongIsAsLoudAndNoneClips) {
    // A tone of 1 kHz at -23 dB in both channels is -23 LUFS by definition, whatever silence follows it.
    Audio tone(Frames(40));
    // Only the first 20 of the 40 seconds are filled. A plain average over all of them would read
    // about 3 dB too low.
    for (size_t i = 0; i < tone.size() / 2; ++i) {
        const auto sample = static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * i / kSampleRate));
        tone[i] = Frame{sample, sample} * Gain(-23);
    }
    EXPECT_NEAR(Loudness(tone), -23, 0.1);

    for (const auto& song : Catalogue()) {
        SndfileHandle file = OpenMusic(*song);
        Audio audio(file.frames());
        // Reads interleaved samples straight into the frames, so a Frame has to be just two
        // floats, left then right, and the file stereo.
        ASSERT_EQ(file.readf(&audio[0].left, file.frames()), file.frames());
        EXPECT_NEAR(Loudness(audio), -16, 0.5) << song->Name;
        EXPECT_LT(std::ranges::max(audio, {}, &Frame::Peak).Peak(), Gain(-1)) << song->Name;
    }
}

}  // namespace
}  // namespace songs
