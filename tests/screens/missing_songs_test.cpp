/*
 * Damages the song table of a running game and checks which song ends up as the current one. The
 * first test stores an id that no song has, and the second previews and plays a damaged row from
 * the song list. Both shift the sort ids first, so that a fallback cannot rely on a song with sort
 * id 1.
 */
#include "engine/storage/preferences.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "home_fixture.hpp"
#include "screens/song_list/normal_song_card.hpp"

namespace game {
namespace {

constexpr int kFreeSong = 2;

playtest::Options ReturningPlayer() { return {.preferences = {"my_is_first_start=0"}}; }

// The same amount is added to all songs, so 1 becomes 11 and 2 becomes 12: the order stays, but no
// lookup of sort id 1 can succeed.
void MoveEverySongAwayFromSortIdOne() {
    for (const SongPtr& song : SongDataManager::Instance().GetAllItem()) song->SortId += 10;
}

TEST(ScreensCurrentSong, AStoredSongThatIsGoneFallsBackToTheFirstInSortOrder) {
    playtest::Driver game{ReturningPlayer()};
    game.Play("until PrepareWnd");
    const SongList sorted = SongDataManager::Instance().GetSongsBySortId();
    MoveEverySongAwayFromSortIdOne();
    const Preference<int> storedSong{"CurrentSongData_Id", 0};
    storedSong.Set(9001);
    EXPECT_EQ(GameManager::Instance().CurrentSongData(), sorted.front());
}

struct Damage {
    const char* what;
    void (*damage)(SongData&);

    /// Else its load fails, and the game goes back to the song before.
    bool plays;
};

/// A game holds one driver to a process, so each damage is a test of its own.
class ScreensSongListRow : public testing::TestWithParam<Damage> {};

TEST_P(ScreensSongListRow, APreviewAndAPlayOfItNeitherCrashNorLoadAnotherSong) {
    playtest::Driver game{ReturningPlayer()};
    game.Play("tap PrepareWnd/SonglistBtn\nuntil SongListWnd");
    // Kept for the case that does not play, where the game has to return to this song.
    const std::string before = GameManager::Instance().CurrentSongData()->Name;
    const SongPtr song = SongDataManager::Instance().GetItem(kFreeSong);
    MoveEverySongAwayFromSortIdOne();
    // The row is shared with the table, so the damage has to be done before the card takes the
    // song and before the game loads it.
    GetParam().damage(*song);
    playtest::FindByPath("SongListWnd/NormalSongCard")->Require<NormalSongCard>().SetSongData(song);

    game.Play("tap SongListWnd/NormalSongCard/PlayMusicBtn\nwait 2\ntap SongListWnd/NormalSongCard/playBtn");
    // Both cases end at PrepareWnd, so what tells them apart is the current song.
    game.Play("gone SongListWnd\nwait 5\nuntil PrepareWnd");
    const SongPtr current = GameManager::Instance().CurrentSongData();
    if (GetParam().plays) {
        EXPECT_EQ(current, song);
    } else {
        EXPECT_EQ(current->Name, before);
    }
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// Damage.
INSTANTIATE_TEST_SUITE_P(, ScreensSongListRow,
                         testing::Values(Damage{"NoKey", [](SongData& song) { song.SongId = 0; }, true},
                                         Damage{"NoAudioNorChart", [](SongData& song) { song.File = song.Note = ""; },
                                                false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game
