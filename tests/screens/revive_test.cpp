/*
 * Checks the countdown of the revive window, its behaviour around an ad, and the search for a lane
 * to revive in. The window is opened directly on a started run, and its effects are read from the
 * loads and revives that the counting mode records.
 */
#include "gameplay/run/run_windows.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "screens/run/revive_wnd.hpp"
#include "screens/run_screens_fixture.hpp"
#include "services/ads/ads_manager.hpp"

namespace game {
namespace {

class ScreensRevive : public RunScreensFixture {
protected:
    void Die(std::vector<std::string> settings) {
        LaunchAndStart(std::move(settings));
        RunWindows::Get().Open(RunWindow::Revive);
    }
};

TEST_F(ScreensRevive, ItCountsFromFourToZeroAndThenStartsTheSongOver) {
    Die({"ads_empty=all"});
    // The count drops once a second from 4, so it reads 3 after 1.2 seconds and 0 after 4.7. The
    // early poke at NoTxt has no effect, as no load is counted yet.
    Play("wait 1.2\npoke ReviveWnd/NoTxt\nexpect text ReviveWnd/TimeTxt 3\nwait 3.5\nexpect text ReviveWnd/TimeTxt 0");
    EXPECT_EQ(Mode().loads, 0);

    driver->RunFor(0.4);
    EXPECT_FALSE(ReviveWnd::Exist());
    EXPECT_FALSE(IngameWnd::Exist());
    EXPECT_EQ(Mode().loads, 1);
}

TEST_F(ScreensRevive, WhileItWaitsForAnAdItTakesNoTapsAndAFailureResumesTheCount) {
    Die({"ads_empty=all"});
    Play("wait 2.2\ntap ReviveWnd/ContinueBtn\nwait 1.5");
    support::Tap(ReviveWnd::Instance().Part<GuiRect>("NoTxt").ScreenArea().Centre());
    ASSERT_TRUE(ReviveWnd::Exist());

    // The button was tapped at 2.2 seconds, when the count read 2. It still reads 2 after the
    // failure, so the time spent waiting for the ad was not counted.
    Play("until HintBoxWnd\nexpect text ReviveWnd/TimeTxt 2\ntap ReviveWnd/NoTxt\ngone ReviveWnd");
    EXPECT_EQ(Mode().loads, 1);
    EXPECT_EQ(Mode().revives, 0);
}

TEST_F(ScreensRevive, ItsAdHooksEndWithIt) {
    Die({"ads_empty=interstitial"});
    Play("ads manual\ntap ReviveWnd/ContinueBtn\ntap Ad/Close\ngone Ad\ntap ReviveWnd/NoTxt\nwait 0.1");

    AdsManager& ads = AdsManager::Instance();
    // Raised by hand after the window has gone. A hook left behind would show as a second load or
    // as a revive.
    ads.RewardedVideoAdShowFailedEvent();
    ads.RewardedVideoAdDidGiven();
    ads.RewardedVideoAdDidClose();
    driver->RunFor(10);
    EXPECT_EQ(Mode().loads, 1);
    EXPECT_EQ(Mode().revives, 0);
}

TEST(ScreensLaneSearch, FindsTheLeftmostLaneWithNoHoleNearby) {
    // From 5 the holes at 10 are too far to matter, so the leftmost lane wins. From 11 the rows at
    // 10 and 12 block -2, -1 and 0, which leaves 1. At 20 all five lanes are blocked, and the
    // answer is the middle one.
    const ReviveWnd::Holes holes{{10, {-2, -1}}, {12, {0}}, {20, {-2, -1, 0, 1, 2}}};
    EXPECT_EQ(ReviveWnd::GetPlayerXPos(holes, 5), -2);
    EXPECT_EQ(ReviveWnd::GetPlayerXPos(holes, 11), 1);
    EXPECT_EQ(ReviveWnd::GetPlayerXPos(holes, 20), 0);
}

}  // namespace
}  // namespace game
