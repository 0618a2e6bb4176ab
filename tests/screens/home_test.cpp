/*
 * The screens around a run are driven from launch to the home menu and checked through what they
 * show and store. Launch leaves the game on its way to the guide window, while LaunchAndStart also
 * enters a run. Mode() is a controllable game mode: holdsBuild keeps the level unfinished, and
 * starts counts the runs begun. Tests alternate scripted steps with driver time, because windows
 * and counters change over frames.
 */
#include "screens/bars/ui_main_menu.hpp"
#include "screens/bars/ui_resource_bar.hpp"
#include "screens/home/guide_wnd.hpp"
#include "screens/home/prepare_wnd.hpp"
#include "screens/home/tutorial_wnd.hpp"
#include "screens/loading/download_wnd.hpp"
#include "screens/loading/loading_wnd.hpp"
#include "screens/loading/start_up_wnd.hpp"
#include "screens/run_screens_fixture.hpp"
#include "services/services_fixture.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

class ScreensHome : public RunScreensFixture {
protected:
    static const View& Bar() { return *UIRoot::Instance().ResourceBar(); }
    static int ShownDiamonds() { return std::stoi(TextOf(Bar(), "Ingame/diamondvalue")); }
};

TEST_F(ScreensHome, StartingWaitsForTheLevel) {
    Launch();
    Mode().holdsBuild = true;
    Play("until GuideWnd");
    // While the build is held this window would stay open, so it is closed by hand to reach the
    // button beneath.
    StartUpWnd::CloseIfOpen();
    Play("tap GuideWnd/StartBtn\nwait 0.1");
    ASSERT_TRUE(GuideWnd::Exist());
    GuideWnd::CloseIfOpen();
    // The second way to start a run is held back in the same manner as the guide's button, and the
    // count stays at zero for both.
    Play("tap PrepareWnd/StartBtn\nwait 0.1");
    EXPECT_EQ(Mode().starts, 0);

    Mode().holdsBuild = false;
    Play("wait 0.1\ntap PrepareWnd/StartBtn\nuntil IngameWnd\nwait 0.1");
    EXPECT_EQ(Mode().starts, 1);
}

TEST_F(ScreensHome, TheRunIsReportedBetweenTheResetAndTheStart) {
    LaunchAndStart();
    services_test::Lines steps = services_test::SentNames("events");
    // Other events are sent as well, so the list is cut down to the mode's own steps and the
    // report whose place among them matters.
    std::erase_if(steps, [](const std::string& name) { return !name.starts_with("mode_") && name != "game_play"; });
    EXPECT_THAT(steps, testing::ElementsAre("mode_reset", "game_play", "mode_go"));
}

TEST_F(ScreensHome, TheStartUpBarStandsWhereTheTablesLeftItUntilTheLevelIsBuilt) {
    Launch();
    Mode().holdsBuild = true;
    // Five seconds pass with the build held, to show that time alone does not move the bar.
    // Releasing the build then takes it to 100%.
    driver->RunFor(5);
    ASSERT_TRUE(StartUpWnd::Exist());
    EXPECT_EQ(TextOf(StartUpWnd::Instance(), "Percent"), "0%") << "the shipped tables are all read at once";

    Mode().holdsBuild = false;
    EXPECT_TRUE(driver->RunUntil([] { return TextOf(StartUpWnd::Instance(), "Percent") == "100%"; }, 5));
    Play("gone StartUpWnd");
}

TEST_F(ScreensHome, TheMenusAndTheDownloadWindowComeOnlyAfterTheFirstStart) {
    Launch();
    Play("until GuideWnd");
    EXPECT_FALSE(DownloadWnd::Exist());
    EXPECT_FALSE(PrepareWnd::Instance().Part("SonglistBtn").ActiveSelf());
    Play("gone StartUpWnd");
    support::Tap({20, 1000});
    Play("until IngameWnd\nwait 0.1");

    Mode().holdsBuild = true;
    // Loading the song again after a run brings up the download window. With the build held its
    // bar comes close to the end but has to stay below 100, so that it never looks finished before
    // the level is.
    Game().InitCurrentSongData(Game().CurrentSongData());
    driver->RunFor(5);
    EXPECT_GE(std::stoi(TextOf(DownloadWnd::Instance(), "Percent")), 95);
    EXPECT_LT(std::stoi(TextOf(DownloadWnd::Instance(), "Percent")), 100);
    Mode().holdsBuild = false;
    Play("gone DownloadWnd\nuntil PrepareWnd/SonglistBtn 0\nuntil PrepareWnd/SkinBtn 0");
}

TEST_F(ScreensHome, TheTutorialsCloseWithoutStartingTheRun) {
    Launch();
    Play("until GuideWnd\ngone StartUpWnd");
    GuideWnd::CloseIfOpen();

    GlobalFunc::OpenWnd<TutorialWoodWnd>();
    Play("tap TutorialWoodWnd/StartBtn\ngone TutorialWoodWnd");
    // Closing this tutorial leaves the first start pending; closing the next one clears it.
    // Neither begins a run.
    EXPECT_TRUE(MyDataManager::IsFirstStart.Get());
    GlobalFunc::OpenWnd<TutorialWnd>();
    Play("until TutorialWnd/imgNormal_old\ntap TutorialWnd/StartBtn\ngone TutorialWnd\nwait 0.1");
    EXPECT_FALSE(MyDataManager::IsFirstStart.Get());
    EXPECT_EQ(Mode().starts, 0);
}

TEST_F(ScreensHome, TheLoadingWindowShowsItsTipsInOrderAndThenOneAtRandom) {
    LaunchAndStart();
    for (int showing = 1; showing <= 8; ++showing) {
        GlobalFunc::OpenWnd<LoadingWnd>();
        const auto& tips = LoadingWnd::Instance().Part("Tips").Children();
        EXPECT_EQ(std::ranges::count_if(tips, &SceneObject::ActiveSelf), 1);
        // The first four showings go through the tips in order. After that the choice is random,
        // so just the number of visible tips is checked, and the stored counter stops at 4.
        EXPECT_TRUE(showing > 4 || tips[showing - 1]->ActiveSelf());
    }
    EXPECT_EQ(LoadingWnd::LoadingWndTipShowedNum.Get(), 4);
}

TEST_F(ScreensHome, ALargeGainCountsUpUntilAnyRedraw) {
    LaunchAndStart();
    const int before = Wallet();
    MyDataManager::DiamondCount.Set(before + 500);
    driver->RunFor(0.3);
    // 0.3 seconds into the count the label must be between the old and the new amount, which shows
    // that it is still running.
    EXPECT_GT(ShownDiamonds(), before);
    EXPECT_LT(ShownDiamonds(), before + 500);

    // The new amount arrives in the middle of that count. A count left running would carry the
    // label on to 500 above the start instead of 100.
    MyDataManager::DiamondCount.Set(before + 100);
    driver->RunFor(1);
    EXPECT_EQ(ShownDiamonds(), before + 100);
}

TEST_F(ScreensHome, TheCrownFollowsALevelRaisedAwayFromTheResults) {
    LaunchAndStart();
    const int level = MyDataManager::PlayerLevel.Get();
    MyDataManager::PlayerLevel.Set(level + 1);
    driver->RunFrame();
    // The level is shown by two separate labels, one in each group, and both must follow.
    for (const char* group : {"Ingame", "Normal"}) {
        EXPECT_EQ(TextOf(Bar(), (std::string(group) + "/unlcokSongsCount").c_str()), std::to_string(level + 1))
            << group;
    }
}

TEST_F(ScreensHome, EightQuickTapsOnTheDiamondsAskForTheConsole) {
    LaunchAndStart();
    int requests = 0;
    // The signal is static, so handlers from elsewhere are removed before this counter is
    // connected.
    UIResourceBar::ConsoleRequested.Clear();
    UIResourceBar::ConsoleRequested.Connect(Owner::Process(), [&] { ++requests; });
    const auto tap = [&](int times) {
        for (int i = 0; i < times; ++i) {
            support::Tap(Bar().Part<GuiRect>("Ingame/diamondvalue").ScreenArea().Centre());
            // Each tap is followed by 0.85 seconds, still quick enough to belong to the same
            // series.
            driver->RunFor(0.85);
        }
        return requests;
    };

    EXPECT_EQ(tap(7), 0);
    // This stretches the pause to 1.1 seconds and breaks the series. Otherwise the first tap of
    // the next seven would be the eighth and raise a request. After a request the count begins
    // again at zero, so the next one takes eight more taps.
    driver->RunFor(0.25);
    EXPECT_EQ(tap(7), 0);
    EXPECT_EQ(tap(1), 1);
    EXPECT_EQ(tap(7), 1);
    EXPECT_EQ(tap(1), 2);
}

TEST_F(ScreensHome, TheHomeMenuShowsOneOfTheSongListAndTheSettings) {
    Launch();
    Play("gone StartUpWnd");
    GuideWnd::CloseIfOpen();
    // The menu is created by the test on the Common layer, and its first tab, the song list, opens
    // without a tap.
    const auto& menu = UIItem::Create<UIMainMenu>(&UIRoot::Instance().SafeLayer(ECanvasLayer::Common));
    const auto select = [&](const char* tab) { support::Tap(menu.Part<GuiRect>(tab).ScreenArea().Centre()); };
    Play("wait 0.1\nuntil SongListWnd 0");

    select("SettingsToggle");
    Play("until SettingWnd 1\ngone SongListWnd 0");
    select("LevelToggle");
    Play("until SongListWnd 1\ngone SettingWnd 0");
    select("ShopToggle");
    Play("gone SongListWnd 0\nexpect pref ClickMainMenuShopBtn 1");
}

TEST(ScreensTextPower, KeepsBlanksFromBreaking) {
    Text& text = support::Build("{Text: {text: a b}, TextPower: {}}").Require<Text>();
    EXPECT_EQ(text.GetText(), "a\u00A0b");
    text.SetText("1 2 3");
    EXPECT_EQ(text.GetText(), "1\u00A02\u00A03");
}

}  // namespace
}  // namespace game
