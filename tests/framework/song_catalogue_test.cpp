/*
 * Checks the song catalogue: what is stored for a song, which songs a tab shows, which song comes
 * next or is recommended, and which table is read. The fixture replaces the tables of songs and
 * settings with five songs and a few lists, small enough to follow by hand. Progress set on a song
 * changes what later queries in the same test return, so the steps of a test build on each other.
 */
#include <gmock/gmock.h>

#include "engine/storage/file_system.hpp"
#include "framework/global_func.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/song_config.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

using testing::ElementsAre;

// Keeps the order of the list, so ElementsAre checks the order as well as the songs.
std::vector<int> Ids(const SongList& songs) {
    std::vector<int> ids;
    for (const SongPtr& song : songs) ids.push_back(song->SongId);
    return ids;
}

class FrameworkSongs : public testing::Test {
protected:
    FrameworkSongs() {
        support::UseBuiltInTables();
        // The rows are deliberately out of order: by SortId the songs run 10, 20, 30, 40, 50. Only
        // 30, of type 0, is open from the start; 10, of type 1, is sold for diamonds.
        support::ReplaceTable("songdata",
                              "SongId¦SortId¦UnlockType¦TryStart¦TryEnd\n30¦3¦0¦5¦25\n10¦1¦1\n40¦4¦2\n20¦2¦2\n50¦5¦99");
        // Song 77 does not exist, Russian has two rows, and Spanish has none; the test of the hot
        // tab uses all three.
        support::ReplaceTable("config",
                              "Region¦DailyList¦HotList\nEnglish¦10|20¦40|77|30|20\nRussian¦¦10\nRussian¦¦20");
    }

    static SongDataManager& Songs() { return SongDataManager::Instance(); }
    // The id must be in the table, as the result is dereferenced unchecked.
    static SongData& Song(int id) { return *Songs().GetItem(id); }
};

TEST_F(FrameworkSongs, ProgressIsStoredUnderTheSongsId) {
    Song(10).SetIsUnLock(true);
    Song(10).SetIsUnLock(true);
    Song(10).SetStarNum(2);
    Song(10).SetBestScore(480);
    Song(10).SetFevorite(true);
    Song(10).SetIsEntered(true);
    Song(10).SetIsFullCombo(true);
    // The id comes first in some keys and last in others. Saved progress is found by these exact
    // spellings, Fevorite included.
    const std::pair<const char*, int> stored[] = {{"10_IsUnLock", 1},    {"total_song", 2},  {"10_StarNum", 2},
                                                  {"10_BestScore", 480}, {"10_Fevorite", 1}, {"IsEntered_10", 1},
                                                  {"IsFullCombo_10", 1}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Preferences::GetInt(key), value) << key;
    EXPECT_THAT(Ids(Songs().GetTabSongs(SONGTYPE::FAVORITE)), ElementsAre(10));
}

TEST_F(FrameworkSongs, ASongWithoutAPreviewWindowGetsOne) {
    // The row of song 10 ends before its preview cells, so it gets the window from 1 to 20; song
    // 30 keeps its own.
    EXPECT_EQ(std::pair(Song(10).TryStart, Song(10).TryEnd), std::pair(1.0f, 20.0f));
    EXPECT_EQ(std::pair(Song(30).TryStart, Song(30).TryEnd), std::pair(5.0f, 25.0f));
}

TEST_F(FrameworkSongs, TheHotTabFollowsTheLanguageAndLeavesOutUnknownIds) {
    EXPECT_THAT(Ids(Songs().GetTabSongs(SONGTYPE::HOT)), ElementsAre(40, 30, 20));
    // The song passed in is left out of its own list.
    EXPECT_THAT(Ids(Songs().GetTabSongs(SONGTYPE::HOT, &Song(30))), ElementsAre(40, 20));
    MyDataManager::Language.Set("Russian");
    // The later of the two Russian rows counts.
    EXPECT_THAT(Ids(Songs().GetTabSongs(SONGTYPE::HOT)), ElementsAre(20));
    MyDataManager::Language.Set("Spanish");
    // A language without a row gets the English list.
    EXPECT_THAT(Ids(Songs().GetTabSongs(SONGTYPE::HOT)), ElementsAre(40, 30, 20));
}

TEST_F(FrameworkSongs, TheNextSongIsAGiftOnlyAfterThreeStarsOnAllUnlocked) {
    EXPECT_EQ(Songs().GetNextMusic(Song(30))->SongId, 40);
    // Song 30 has no stars yet, so the next one is named but stays locked.
    EXPECT_FALSE(Song(40).IsUnLock());
    Song(30).SetStarNum(3);
    EXPECT_TRUE(Songs().GetNextMusic(Song(30))->IsUnLock());

    // Behind the last song the search starts again from the front and passes over song 10. Song
    // 40, the gift from before, is unlocked but has no three stars, so no further gift is made.
    const SongPtr afterTheLast = Songs().GetNextMusic(Song(50));
    EXPECT_EQ(afterTheLast->SongId, 20) << "the first that is not sold for diamonds";
    EXPECT_FALSE(afterTheLast->IsUnLock());
}

TEST_F(FrameworkSongs, GoingOnPrefersALaterSongThenAnUnplayedOne) {
    // Song 30 is the only unlocked one, and it is not offered as its own successor.
    EXPECT_EQ(Songs().GetNextUnlockSong(Song(30)), nullptr);
    Song(10).SetIsUnLock(true);
    Song(10).SetIsEntered(true);
    // Song 10 comes earlier and was already entered, but nothing else is unlocked.
    EXPECT_EQ(Songs().GetNextUnlockSong(Song(30))->SongId, 10);
    Song(20).SetIsUnLock(true);
    // Song 20 also comes earlier, but it was never entered and so goes before song 10.
    EXPECT_EQ(Songs().GetNextUnlockSong(Song(30))->SongId, 20);
    Song(40).SetIsUnLock(true);
    EXPECT_EQ(Songs().GetNextUnlockSong(Song(30))->SongId, 40);
}

TEST_F(FrameworkSongs, RecommendationsFallBackFromHotToLockedToAny) {
    // The list 10|20 is indexed by the day of the week from Sunday: Monday is 1 and gives song 20,
    // while Tuesday is 2 and lies beyond the end.
    WallClock::SetManual(LocalTime{2026, 6, 15, 12}.ToUnix());
    EXPECT_EQ(GlobalFunc::GetRecommendedMusic()->SongId, 20) << "Monday's song";
    EXPECT_THAT(Ids(Songs().GetAllLockMusic(nullptr)), ElementsAre(40, 20));

    Song(20).SetIsUnLock(true);
    // The song of the day is unlocked now, so the first locked song of the hot list takes its
    // place.
    EXPECT_EQ(GlobalFunc::GetRecommendedMusic()->SongId, 40);
    // With 40 left out, no hot song is locked, so the other locked ones are next. Song 50, of type
    // 99, is not among them.
    EXPECT_THAT(Ids(Songs().GetAllLockMusic(&Song(40))), ElementsAre(10));

    Song(10).SetIsUnLock(true);
    // Nothing is left to unlock, so the unlocked songs are given, by SortId and without 40.
    EXPECT_THAT(Ids(Songs().GetAllLockMusic(&Song(40))), ElementsAre(10, 20, 30));

    WallClock::SetManual(LocalTime{2026, 6, 16, 12}.ToUnix());
    EXPECT_EQ(Songs().GetDailySong(), nullptr) << "the list does not reach Tuesday";
}

TEST_F(FrameworkSongs, TheDevicesLanguageChoosesTheCatalogueBeforeThePlayers) {
    // Portuguese, Russian and Spanish devices decide the table whatever the player chose. On other
    // devices the player's language decides, and without one the plain table is read.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"pt_BR", "Spanish", "songdata_pt"},
                                                                       {"ru_RU", "English", "songdata_ru"},
                                                                       {"es_MX", "Russian", "songdata_es"},
                                                                       {"en_US", "Spanish", "songdata_es"},
                                                                       {"en_US", "Portuguese", "songdata_pt"},
                                                                       {"en_US", "Russian", "songdata_ru"},
                                                                       {"ja_JP", "", "songdata"}};
    for (const auto& [locale, chosen, table] : cases) {
        Device::Override().locale = locale;
        MyDataManager::Language.Set(chosen);
        const support::LogCapture log;
        // A manager of its own for each case works out the name afresh; the shared one could still
        // hold the name from an earlier case.
        EXPECT_EQ(SongDataManager().TableName(), table) << locale << " " << chosen;
        const auto russian = std::ranges::find(log.lines, "RussianSongdata");
        const auto channel =
            std::ranges::find_if(log.lines, [](const auto& line) { return line.starts_with("[Channel]:"); });
        // A line that was not found is the end of the list, which is less than nothing, so this
        // also fails when the channel was never logged.
        EXPECT_LT(channel, russian) << "the channel comes first";
    }
    MyDataManager::SetChannel("124_xinwanfa");
    EXPECT_EQ(SongConfigManager().TableName(), "config_xinwanfa");
}

TEST_F(FrameworkSongs, AnImportedSongIsListedAgainFromItsChartAndRecord) {
    // The record and the chart are both written, as the listing is made from the two together. The
    // chart may be empty.
    DIYData{"abc", GlobalFunc::GetDIYSongId("abc"), "file:///music/abc.mp3", "abc", 20}.WriteToPresis();
    ASSERT_TRUE(WriteFileAtomically(DIYData::NotesFolder() + "/abc.txt", ""));

    const SongList songs = SongDataManager::GetDIYSongs();
    // The id is worked out from the name and can be negative. It is spelled out here so that a
    // change in how it is made shows up.
    ASSERT_THAT(Ids(songs), ElementsAre(-1099313834));
    EXPECT_EQ(songs[0]->File, "file:///music/abc.mp3");
    EXPECT_EQ(songs[0]->Note, "abc");
    EXPECT_EQ(songs[0]->SceneOriginalColor, 1);
    EXPECT_EQ(songs[0]->Snowflake, "0_0");
    EXPECT_TRUE(songs[0]->IsUnLock());
    // Imported songs are handed out on request and do not join the catalogue.
    EXPECT_FALSE(Songs().ContainsItem(songs[0]->SongId));

    Device::Override().storagePermission = false;
    EXPECT_THAT(SongDataManager::GetDIYSongs(), testing::IsEmpty());
}

TEST_F(FrameworkSongs, AScanKeepsTheFirstFileOfEachName) {
    const std::string music = support::TemporaryFolder();
    for (const char* file : {"/a/tide.mp3", "/b/tide.ogg", "/wave.flac"}) {
        ASSERT_TRUE(WriteFileAtomically(music + file, "x"));
    }
    // The folder must be set before the scan, which takes it from there. Names are compared
    // without folder and ending, so tide.mp3 and tide.ogg are the same song.
    Device::MusicFolder.Set(music);
    Songs().ScanningSongs();
    EXPECT_THAT(Songs().songsDIY,
                ElementsAre(testing::Pair("tide", music + "/a/tide.mp3"), testing::Pair("wave", music + "/wave.flac")));
}

}  // namespace
}  // namespace game
