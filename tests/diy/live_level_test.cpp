#include <fmt/core.h>
#include <gmock/gmock.h>

#include "diy/analysis/analyse_song.hpp"
#include "diy/chart/chart_generator.hpp"
#include "diy/chart/live_level.hpp"
#include "engine/core/resources.hpp"
#include "framework/tables/obstacle_type.hpp"
#include "songs/chart/playable.hpp"
#include "support/audio.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using support::Recording;

struct Imported {
    std::vector<RingData> chart;
    ImportedAudio audio;
};

Imported Import(const AudioClipPtr& clip) {
    RandomSource random(7);
    const DIYSongData song = AnalyseSong(clip).value();
    return {GenerateChart(song, clip->SampleRate(), random), {clip->Length(), clip->SampleRate()}};
}

Imported Import(const Recording& recording) {
    return Import(AudioClip::FromSamples("song", recording.samples, recording.channels, recording.sampleRate));
}

songs::Chart LevelOf(const Imported& imported) {
    const auto level = LiveLevelOf(imported.chart, imported.audio);
    return level ? songs::ParseChart(*level) : songs::Chart{};
}

std::vector<int> HeartTimes(const songs::Chart& level) {
    std::vector<int> times;
    for (const songs::Row& row : level) {
        if (std::ranges::count(row.lanes, songs::Item::Heart) > 0) times.push_back(row.timeMs);
    }
    return times;
}

Recording Dense() {
    // Ten hits a second of uneven strength: far more onsets than a finger can take.
    Recording clip(70, 44100, 2);
    uint32_t noise = 5;
    for (int step = 8; step * 0.1 < 69; ++step, noise = noise * 1664525 + 1013904223) {
        clip.AddHit(step * 0.1, 0.1f + 0.9f * static_cast<float>(noise >> 24) / 256);
    }
    return clip;
}

Recording Sparse() {
    // A hit now and then, with silences of up to eleven seconds between.
    Recording clip(80, 22050, 1);
    for (const double time : {2.0, 5.5, 6.0, 13.0, 24.0, 26.0, 27.0, 38.0, 45.0, 56.0, 66.5, 70.0}) clip.AddHit(time);
    return clip;
}

TEST(DiyLiveLevel, EveryImportIsAPlayableLevelAndTheSameChartGivesTheSameLevel) {
    std::vector<std::pair<std::string, Imported>> imports{
        {"steady", Import(Recording(60, 44100, 1).AddHitsEvery(0.5))},
        {"dense", Import(Dense())},
        {"sparse", Import(Sparse())},
    };
    for (const std::string& name : Resources::List("Sounds/Songs")) {
        imports.emplace_back(name, Import(AudioClip::FromFile(Resources::Find(name).value())));
    }
    ASSERT_GE(imports.size(), 10u);

    for (const auto& [name, imported] : imports) {
        SCOPED_TRACE(name);
        const songs::Chart level = LevelOf(imported);
        ASSERT_FALSE(level.empty());
        EXPECT_THAT(songs::FindFaults(level, imported.audio.seconds), testing::IsEmpty());
        // Even the densest songs keep a good share of their notes.
        EXPECT_GE(HeartTimes(level).size() * 3, imported.chart.size());
        EXPECT_EQ(LiveLevelOf(imported.chart, imported.audio), LiveLevelOf(imported.chart, imported.audio));
    }
}

TEST(DiyLiveLevel, HeartsFallOnTheHitsThatTheyComeFrom) {
    // Hits at uneven times, so that each lies somewhere else within its analysis frame.
    for (const int sampleRate : {44100, 48000, 22050}) {
        SCOPED_TRACE(sampleRate);
        Recording clip(50, sampleRate, 2);
        std::vector<double> hits;
        for (double time = 4; time < 40; time += 0.613) hits.push_back(time);
        for (const double time : hits) clip.AddHit(time);

        std::vector<int> hearts = HeartTimes(LevelOf(Import(clip)));
        ASSERT_GE(hearts.size(), hits.size() * 3 / 4);
        hearts.pop_back();  // the level's own last heart

        // An onset is found in the frame after the one that begins with the hit, or in the next but one, a frame
        // being 1470 sample frames; and it comes 21 ms early at 44.1 kHz, in proportion elsewhere.
        const double frameMs = 1470.0 * 1000 / sampleRate;
        const double earlyMs = 21.0 * 44100 / sampleRate;
        double sum = 0;
        for (const int heart : hearts) {
            const double hit =
                1000 * std::ranges::min(hits, {}, [&](double hit) { return std::abs(hit * 1000 - heart); });
            EXPECT_GE(heart - hit, -earlyMs - 1) << heart;
            EXPECT_LE(heart - hit, frameMs - earlyMs + 1) << heart;
            sum += heart - hit;
        }
        EXPECT_NEAR(sum / static_cast<double>(hearts.size()), 0, frameMs / 4);
    }
}

RingData Row(int type, int timeMs, std::array<ObstacleType, 3> lanes = {}, int endTimeMs = 0) {
    RingData row;
    row.Type = type;
    (type == RingData::kNote ? row.StartTime : row.Path) = timeMs;
    row.EndTime = endTimeMs;
    row.Line1 = Code(lanes[0]);
    row.Line2 = Code(lanes[1]);
    row.Line3 = Code(lanes[2]);
    return row;
}

TEST(DiyLiveLevel, RoadsBecomeChannelsAndTheirBreaksDiscs) {
    using enum ObstacleType;
    constexpr int kNote = RingData::kNote;
    // Times as the analysis reports them: 21 ms late.
    const std::vector<RingData> chart{
        Row(RingData::kRoadStart, 1521),
        Row(kNote, 3521, {Null, SoundPoint, Null}),
        Row(kNote, 4021, {ObsBlock, SoundPoint, Null}),
        Row(kNote, 4121, {Null, SoundPoint, Null}),  // too soon after the last
        Row(kNote, 4521, {Null, Null, SoundPoint}),
        Row(kNote, 5021, {Null, Null, Ramp}, 6521),
        Row(kNote, 6521, {Null, SoundPoint, Null}),
        Row(RingData::kRoadEnd, 8021, {SoundPoint, Null, Null}),
        Row(kNote, 8521, {Null, Null, SoundPoint}),
        Row(kNote, 9021, {SoundPoint, Null, Null}),
        Row(kNote, 16021, {Null, SoundPoint, Null}),
        Row(RingData::kRoadStart, 16521),
        Row(kNote, 17021, {Null, SoundPoint, Null}),
        Row(RingData::kRoadEnd, 25021),
        Row(kNote, 32021),  // the last onset, too late for the level
    };
    const songs::Chart level = songs::ParseChart(LiveLevelOf(chart, {.seconds = 40}).value());
    ASSERT_THAT(songs::FindFaults(level, 40), testing::IsEmpty());

    // Time, road, its edge, x of a disc, the three lanes, and the star.
    std::vector<std::string> rows;
    for (const songs::Row& row : level) {
        const auto sign = [](songs::Item item) {
            return item == songs::Item::Heart ? 'h' : item == songs::Item::Barrier ? 'X' : '.';
        };
        const char* edges[] = {"", "start", "end", "single"};
        rows.push_back(fmt::format("{} {} {} {} {}{}{}{}", row.timeMs, static_cast<int>(row.road),
                                   edges[static_cast<int>(row.edge)], row.move, sign(row.lanes[0]), sign(row.lanes[1]),
                                   sign(row.lanes[2]), row.star ? " *" : ""));
    }
    EXPECT_THAT(rows, testing::ElementsAre(  //
                          "0 1 start 0 ...", "1000 1  0 ...", "1500 1  0 ...", "3500 1  0 .h.", "4000 1  0 Xh.",
                          "4500 1  0 ..h",
                          // The ramp is a hop to a disc that bridges 1.5 s.
                          "5000 1 end 0 ..h *", "5750 2 single 1 ...", "6500 1 start 0 .h.",
                          // After the road each onset is a disc, and seven seconds of silence get a channel.
                          "8000 1 end 0 h..", "8500 2 single 1 ..h *", "9000 2 single -1 h..", "9600 1 start 0 ...",
                          "15400 1 end 0 ...", "16000 2 single 0 .h.", "16500 1 start 0 ...", "17000 1  0 .h.",
                          "25000 1  0 ...", "25500 1 end 0 .h. *"));
}

TEST(DiyLiveLevel, AChartWithoutNotesOrRoomMakesNoLevel) {
    const std::vector<RingData> roadOnly{Row(RingData::kRoadStart, 1521), Row(RingData::kRoadEnd, 25021)};
    EXPECT_EQ(LiveLevelOf(roadOnly, {.seconds = 30}), std::nullopt);
    EXPECT_EQ(LiveLevelOf({}, {.seconds = 30}), std::nullopt);
    EXPECT_EQ(LiveLevelOf(roadOnly, {.seconds = 4}), std::nullopt);
}

TEST(DiyLiveLevel, AChartWithABadCellMakesNoLevelAndLeavesTheSongAsItWas) {
    SongData song;
    EXPECT_EQ(LiveLevelOf(song, "The imported song's chart\nType\tPath\tStartTime\n3\t1521\t0\n1\t0\tsoon\n",
                          {.seconds = 30}),
              std::nullopt);
    EXPECT_EQ(song.Scene, "");
}

TEST(DiyLiveLevel, TheSongGetsAScenePaintAndAPerfectScore) {
    SongData song;
    song.SongId = -1703797978;
    ASSERT_TRUE(LiveLevelOf(song,
                            "The imported song's chart\nType\tPath\tStartTime\tEndTime\tLine1\tLine2\tLine3\n"
                            "3\t1521\t0\t0\t0\t0\t0\n1\t0\t4021\t0\t0\t1101\t0\n"
                            "1\t0\t6021\t0\t1101\t0\t0\n1\t0\t8021\t0\t0\t1101\t0\n2\t29021\t0\t0\t0\t0\t0\n",
                            {.seconds = 30}));
    EXPECT_EQ(song.Scene, "night_city");
    EXPECT_EQ(song.RoadColor, 3);
    EXPECT_EQ(song.LoveMax, 500);
}

}  // namespace
}  // namespace game
