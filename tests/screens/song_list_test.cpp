#include <gtest/gtest.h>

#include "content/sound_manager.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "playtest/driver.hpp"
#include "playtest/object_path.hpp"
#include "screens/song_list/normal_song_card.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/song_list/song_preview.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

constexpr int kFreeSong = 2;
constexpr int kAdSong = 4;
constexpr int kDiamondOnlySong = 8;

playtest::Options ReturningPlayer() {
    playtest::Options options;
    options.preferences = {"my_is_first_start=0", "DiamondCount=5000"};
    return options;
}

class ScreensSongList : public testing::Test, public Owner {
protected:
    ScreensSongList() { game.Play("tap PrepareWnd/SonglistBtn\nuntil SongListWnd"); }

    static SongPtr Song(int id) { return SongDataManager::Instance().GetItem(id); }
    static bool Shows(const std::string& path) { return playtest::IsShown(playtest::FindByPath("SongListWnd/" + path)); }
    static NormalSongCard& TopCard() {
        return playtest::FindByPath("SongListWnd/NormalSongCard")->Require<NormalSongCard>();
    }

    playtest::Driver game{ReturningPlayer()};
};

TEST_F(ScreensSongList, AReusedCardKeepsNothingOfItsLastSong) {
    Song(kDiamondOnlySong)->SetIsFullCombo(true);
    TopCard().SetSongData(Song(kDiamondOnlySong));
    EXPECT_TRUE(Shows("NormalSongCard/StarPanelCombo"));
    EXPECT_FALSE(Shows("NormalSongCard/StarPanel"));

    Song(kAdSong)->UnlockType = static_cast<int>(LOCKTYPE::Activity);
    Song(kAdSong)->UnlockNum = 100;
    TopCard().SetSongData(Song(kAdSong));
    for (const std::string part : {"StarPanelCombo", "diamondBtn", "adBtn", "playBtn"}) {
        EXPECT_FALSE(playtest::IsShown(&TopCard().Part(part))) << part;
    }
    game.Play("poke SongListWnd/NormalSongCard");
    EXPECT_EQ(MyDataManager::DiamondCount.Get(), 5000);

    TopCard().SetSongData(Song(kDiamondOnlySong));
    game.Play("poke SongListWnd/NormalSongCard");
    EXPECT_EQ(MyDataManager::DiamondCount.Get(), 4100);
}

TEST_F(ScreensSongList, AnAdUnlocksTheSongThatWasTapped) {
    TopCard().SetSongData(Song(kAdSong));
    game.Play("wait 3\nads manual\ntap SongListWnd/NormalSongCard/adBtn\nuntil Ad");
    TopCard().SetSongData(Song(kDiamondOnlySong));
    game.Play("ads auto\ngone SongListWnd");

    EXPECT_TRUE(Song(kAdSong)->IsUnLock());
    EXPECT_FALSE(Song(kDiamondOnlySong)->IsUnLock());
}

TEST_F(ScreensSongList, APausedPreviewGoesOnFromWhereItStopped) {
    const std::string tap = "tap SongListWnd/NormalSongCard/PlayMusicBtn\n";
    EXPECT_TRUE(Shows("NormalSongCard/Start"));
    game.Play(tap + "wait 4\n" + tap + "wait 3");
    EXPECT_FALSE(SoundManager::Instance().GetIsPlaying());
    EXPECT_TRUE(Shows("NormalSongCard/Start"));

    game.Play(tap + "wait 1");
    EXPECT_NEAR(SoundManager::Instance().audioSource->Time(), 5, 0.3);
}

TEST_F(ScreensSongList, LeavingDropsAPreviewThatIsStillLoading) {
    bool reported = false;
    Song(kFreeSong)->File = "on_the_server";
    TryMusicStart(Song(kFreeSong), {*this, [&](int) { reported = true; }}, {});
    ASSERT_FALSE(reported);

    SongListWnd::CloseIfOpen();
    game.RunFor(2);
    EXPECT_FALSE(reported);
}

TEST_F(ScreensSongList, ClosingBringsBackAnImportedSongAndTheBars) {
    const auto imported = std::make_shared<SongData>();
    imported->SongId = -77;
    imported->SetIsDIY(true);
    game.Play("wait 3");
    EXPECT_FALSE(UIRoot::Instance().BannerBottom().ActiveSelf());
    game.Play("tap SongListWnd/CloseButton\nwait 1");
    EXPECT_TRUE(UIRoot::Instance().BannerBottom().ActiveSelf());
    GameManager::Instance().SetCurrentSongData(imported);

    game.Play("tap PrepareWnd/SonglistBtn\ntap SongListWnd/PlayMusicBtn\ntap SongListWnd/CloseButton");
    EXPECT_EQ(GameManager::Instance().CurrentSongData(), imported);
    EXPECT_FALSE(SoundManager::Instance().GetIsPlaying());
    EXPECT_FALSE(UIRoot::Instance().ResourceBar()->NeedShow());
}

}  // namespace
}  // namespace game
