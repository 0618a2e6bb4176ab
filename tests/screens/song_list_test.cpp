/*
 * Plays the song list as a user would, through scripted taps and waits, and checks what the cards
 * show, charge, unlock and play. The first group of tests shares a fixture that opens the list for
 * a player with 5000 diamonds, and some of them hand the top card a song directly to reach a state
 * without scrolling. The later tests run the game against a content server that withholds one
 * file, so that a step can be taken while a download is still pending. Songs come from the game's
 * shared table, and tests edit those entries in place before the card or the preview reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "content/resmgr_native.hpp"
#include "content/sound_asset_manager.hpp"
#include "content/sound_manager.hpp"
#include "engine/core/resources.hpp"
#include "engine/gui/text.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "playtest/driver.hpp"
#include "playtest/object_path.hpp"
#include "screens/song_list/normal_song_card.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "support/content_server.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

// Ids of songs in the game's own table. The tests rely on how these songs unlock, so a change to
// the table can break them without any change to the list.
constexpr int kFreeSong = 2;
constexpr int kAdSong = 4;
constexpr int kDiamondOnlySong = 8;

using Fault = support::ContentServer::Fault;

// The starting balance matters: the reuse test measures prices as differences from 5000.
playtest::Options ReturningPlayer() {
    playtest::Options options;
    options.preferences = {"my_is_first_start=0", "DiamondCount=5000"};
    return options;
}

/// The same player, whose game takes its content from `server`.
playtest::Options ReturningPlayerOf(const support::ContentServer& server) {
    // Builds on the same preferences, so both kinds of player start alike. The server must already
    // have its address when this is called.
    playtest::Options options = ReturningPlayer();
    options.launch.settings = {"content_server=" + server.Address()};
    return options;
}

class ScreensSongList : public testing::Test {
protected:
    // The game member is declared further down but is constructed before this body runs, so the
    // script has a running game. A test body therefore starts with the list already open.
    ScreensSongList() { game.Play("tap PrepareWnd/SonglistBtn\nuntil SongListWnd"); }

    static SongPtr Song(int id) { return SongDataManager::Instance().GetItem(id); }
    static NormalSongCard& TopCard() {
        // Looks the card up again on every call instead of keeping a reference. A path without an
        // index gives the first card; the second one is written NormalSongCard[1].
        return playtest::FindByPath("SongListWnd/NormalSongCard")->Require<NormalSongCard>();
    }
    static bool Shows(std::string_view part) { return playtest::IsShown(&TopCard().Part(part)); }

    playtest::Driver game{ReturningPlayer()};
};

TEST_F(ScreensSongList, AReusedCardKeepsNothingOfItsLastSong) {
    // A full combo swaps the ordinary star panel for the combo one, which gives the card something
    // visible to carry over wrongly to the next song.
    Song(kDiamondOnlySong)->SetIsFullCombo(true);
    TopCard().SetSongData(Song(kDiamondOnlySong));
    EXPECT_TRUE(Shows("StarPanelCombo"));
    EXPECT_FALSE(Shows("StarPanel"));

    // With an activity lock the card has to offer none of its three buttons, so whatever is still
    // showing must be left from song 8.
    Song(kAdSong)->UnlockType = static_cast<int>(LOCKTYPE::Activity);
    Song(kAdSong)->UnlockNum = 100;
    TopCard().SetSongData(Song(kAdSong));
    for (const std::string part : {"StarPanelCombo", "diamondBtn", "adBtn", "playBtn"}) {
        EXPECT_FALSE(Shows(part)) << part;
    }
    // Hidden buttons are not enough: pressing the card must not charge the diamond price of the
    // song it held before.
    game.Play("poke SongListWnd/NormalSongCard");
    EXPECT_EQ(MyDataManager::DiamondCount.Get(), 5000);

    TopCard().SetSongData(Song(kDiamondOnlySong));
    game.Play("poke SongListWnd/NormalSongCard");
    // The price of song 8 is 900, so 5000 becomes 4100. This shows that the card can be bought
    // from again after the activity song, and that the earlier press took nothing.
    EXPECT_EQ(MyDataManager::DiamondCount.Get(), 4100);
}

TEST_F(ScreensSongList, ACardShowsTheDifficultyBadgeAndStarsOfItsSong) {
    struct Case {
        int hard;
        int tag;
        int stars;
        const char* difficulty;
        Color color;
        bool hot;
        bool isNew;
    };
    // The tag and the difficulty vary independently of each other's meaning: tag 1 lights the hot
    // badge, 2 the new badge, and 0 and 3 neither. Every row reuses the same song and card, so a
    // badge left on by one row fails the next.
    const Case cases[] = {
        {1, 1, 0, "Easy", MyDataManager::EasyColor, true, false},
        {2, 2, 1, "Normal", MyDataManager::HardColor, false, true},
        {3, 0, 3, "Hard", MyDataManager::ExpertColor, false, false},
        {4, 3, 5, "Challenge", MyDataManager::ChallengeColor, false, false},
    };
    for (const Case& each : cases) {
        const SongPtr song = Song(kFreeSong);
        song->Hard = each.hard;
        song->RightUpTag = each.tag;
        song->SetStarNum(each.stars);
        TopCard().SetSongData(song);
        game.Play("wait 0.1");

        const Text& difficulty = TopCard().Part<Text>("DiffTxt");
        EXPECT_EQ(difficulty.GetText(), each.difficulty) << each.hard;
        EXPECT_EQ(difficulty.GetColor(), each.color) << each.hard;
        EXPECT_EQ(Shows("hotImg"), each.hot) << each.tag;
        EXPECT_EQ(Shows("newImg"), each.isNew) << each.tag;
        // Counts the lit stars by path, since the panel has three fixed places. A song with 5
        // stars therefore lights 3, which is what the minimum below allows for.
        const int lit = std::ranges::count_if(std::array{"First", "Second", "Third"}, [](const char* star) {
            return Shows(std::string("StarPanel/") + star + "/Lit");
        });
        EXPECT_EQ(lit, std::min(each.stars, 3)) << each.stars;
    }
}

TEST_F(ScreensSongList, AnAdUnlocksTheSongThatWasTapped) {
    TopCard().SetSongData(Song(kAdSong));
    // Manual ads keep the ad on screen until told otherwise, which leaves time to give the card
    // another song in between.
    game.Play("wait 3\nads manual\ntap SongListWnd/NormalSongCard/adBtn\nuntil Ad");
    TopCard().SetSongData(Song(kDiamondOnlySong));
    // Letting the ad finish also leaves the list, so waiting for the window to go ensures that the
    // reward has been handled before the checks.
    game.Play("ads auto\ngone SongListWnd");

    // The reward belongs to song 4, which was on the card at the tap, and not to song 8, which the
    // card holds when the ad ends.
    EXPECT_TRUE(Song(kAdSong)->IsUnLock());
    EXPECT_FALSE(Song(kDiamondOnlySong)->IsUnLock());
}

TEST_F(ScreensSongList, APausedPreviewGoesOnFromWhereItStopped) {
    // The same button starts and pauses the preview, so one script line serves for all three
    // presses.
    const std::string tap = "tap SongListWnd/NormalSongCard/PlayMusicBtn\n";
    EXPECT_TRUE(Shows("Start"));
    game.Play(tap + "wait 4\n" + tap + "wait 3");
    EXPECT_FALSE(SoundManager::Instance().GetIsPlaying());
    EXPECT_TRUE(Shows("Start"));

    game.Play(tap + "wait 1");
    // Four seconds before the pause and one after it make 5. A restart would give about 1, and a
    // clock that ran on through the pause about 8.
    EXPECT_NEAR(SoundManager::Instance().audioSource->Time(), 5, 0.3);
}

TEST_F(ScreensSongList, ClosingBringsBackAnImportedSongAndTheBars) {
    // Built by hand with an id that is not taken from the table, so closing the list cannot
    // restore it by choosing a table song; the same object has to come back.
    const auto imported = std::make_shared<SongData>();
    imported->SongId = -77;
    imported->SetIsDIY(true);
    game.Play("wait 3");
    EXPECT_FALSE(UIRoot::Instance().BannerBottom().ActiveSelf());
    game.Play("tap SongListWnd/CloseButton\nwait 1");
    EXPECT_TRUE(UIRoot::Instance().BannerBottom().ActiveSelf());
    // Set while the list is closed, so that the next opening finds the imported song as the
    // current one.
    GameManager::Instance().SetCurrentSongData(imported);

    // Starting a preview makes another song current. Closing has to undo that and stop the sound,
    // even though no wait lies between the steps.
    game.Play("tap PrepareWnd/SonglistBtn\ntap SongListWnd/PlayMusicBtn\ntap SongListWnd/CloseButton");
    EXPECT_EQ(GameManager::Instance().CurrentSongData(), imported);
    EXPECT_FALSE(SoundManager::Instance().GetIsPlaying());
    EXPECT_FALSE(UIRoot::Instance().ResourceBar()->NeedShow());
}

/// A returning player on the song list, whose server holds back its one file until it is let go. The game ends
/// before the server does.
struct OnTheListWithAFileHeldBack {
    OnTheListWithAFileHeldBack(std::string file, std::string bytes) : path(std::move(file)) {
        // The file has to be published before the game starts, so that the game finds it on the
        // server but cannot finish fetching it.
        server.PublishHeldBack(path, std::move(bytes));
        game.emplace(ReturningPlayerOf(server));
        game->Play("tap PrepareWnd/SonglistBtn");
    }

    // Clearing the fault lets the pending download of the file complete.
    void LetGo() { server.SetFault(path, Fault::None); }

    std::string path;
    support::ContentServer server;
    // Optional because the game can be started only after the server holds its file, which happens
    // in the constructor body.
    std::optional<playtest::Driver> game;
};

TEST(ScreensSongListPreview, TheLastSongPlaysOnUntilTheChartOfTheNextHasLoaded) {
    // The served chart is a copy of one that ships with the game, published under a name of its
    // own.
    OnTheListWithAFileHeldBack list("resources/notes/remote.txt", Resources::Read("Notes/first_splash").value());
    playtest::Driver& game = *list.game;
    game.Play("tap SongListWnd/NormalSongCard/PlayMusicBtn\nwait 1");
    const SongPtr first = GameManager::Instance().CurrentSongData();
    const SongPtr next = SongDataManager::Instance().GetItem(kFreeSong);
    // If both cards led to the same song, the comparisons below would hold without any change of
    // song.
    ASSERT_NE(first, next);
    // Gives the name of the clip that is heard, or an empty string for silence. The clip is looked
    // at only while something plays.
    const auto playing = [] {
        const SoundManager& sound = SoundManager::Instance();
        return sound.GetIsPlaying() ? sound.audioSource->Clip()->Name() : "";
    };
    EXPECT_EQ(playing(), first->File);

    // Points the second song at the withheld chart, so its preview has to wait for the server.
    next->Note = "remote";
    game.Play("tap SongListWnd/NormalSongCard[1]/PlayMusicBtn\nwait 1");
    EXPECT_EQ(playing(), first->File) << "while the chart downloads";

    list.LetGo();
    EXPECT_TRUE(game.RunUntil([&] { return playing() == next->File; }, 20));

    // After a failed load there must be silence. If the previous sound played on, the player would
    // hear a song other than the current one.
    next->File = "unheard";
    SongListWnd::Find()->PlayCurrentMusic();
    EXPECT_TRUE(game.RunUntil([&] { return playing().empty(); }, 20)) << "a song whose sound does not load";
}

/// The parameter is the step that leaves the list.
class ScreensSongListDownload : public testing::TestWithParam<const char*> {};

TEST_P(ScreensSongListDownload, APreviewThatArrivesAfterLeavingIsDropped) {
    // Here it is the sound that is withheld, not the chart, so the preview is still waiting for it
    // when the list is left.
    OnTheListWithAFileHeldBack list("resources/sounds/remote", Resources::Read("Sounds/SoundFX/calibration").value());
    playtest::Driver& game = *list.game;
    SongDataManager::Instance().GetItem(kFreeSong)->File = "remote";
    game.Play("tap SongListWnd/NormalSongCard[1]/PlayMusicBtn");
    game.Play(GetParam());
    list.LetGo();

    // Waits for the download to end and then half a second more, so that a late start of the
    // preview would have time to show itself.
    ASSERT_TRUE(game.RunUntil([] { return ResmgrNative::Instance().taskFinished(); }, 20));
    game.RunFor(0.5);
    // Proves that the sound did arrive and can be loaded; otherwise the silence checked below
    // could come from a failed download.
    ASSERT_TRUE(SoundAssetManager::Instance().Load("remote"));
    // The current song stays song 1, although the preview that was asked for belonged to song 2.
    EXPECT_EQ(GameManager::Instance().CurrentSongData()->SongId, 1);
    EXPECT_FALSE(SoundManager::Instance().GetIsPlaying());
}

// The list can be left by closing it or by starting a song from the first card, and a late preview
// must be dropped in both cases.
INSTANTIATE_TEST_SUITE_P(, ScreensSongListDownload,
                         testing::Values("tap SongListWnd/CloseButton", "tap SongListWnd/NormalSongCard/playBtn"));

}  // namespace
}  // namespace game
