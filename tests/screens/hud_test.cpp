/*
 * The display shown during a run is checked for its stars, level bar, pop-ups and settings panel.
 * Calls go in through RunHud::Get(), as they would from the game, and results are read from
 * IngameWnd or from the stored data. The level bar follows the score over frames, so its tests let
 * time pass before they read it.
 */
#include "engine/gui/canvas_group.hpp"
#include "engine/gui/slider.hpp"
#include "screens/run/ingame_setting_panel.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "screens/run_screens_fixture.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

class ScreensHud : public RunScreensFixture {
protected:
    static IngameWnd& Hud() { return IngameWnd::Instance(); }

    std::string PercentAfterScoring(int score) {
        Game().SetScore(score);
        // The bar is redrawn over frames, so the text is read after a short wait.
        driver->RunFor(0.2);
        return TextOf(Hud(), "progress");
    }
};

TEST_F(ScreensHud, StarsLightOneAFrameOnceTheirPlaceIsPassed) {
    Launch();
    Play("gone StartUpWnd");
    Game().StarValues = {0.25f, 0.5f, 1};
    Play("tap GuideWnd/StartBtn\nuntil IngameWnd");

    // A place must be passed, not just reached: 0.25 gives no star, and 1 does not give the third.
    // At 0.6 two places are behind, but each call lights one star, so it takes two calls. The
    // calls stand in for frames.
    const std::pair<float, int> steps[] = {{0.25f, 0}, {0.6f, 1}, {0.6f, 2}, {1, 2}, {1.1f, 3}, {1.2f, 3}};
    for (const auto& [share, stars] : steps) {
        RunHud::Get().UpdateProgress(share / 1000);
        EXPECT_EQ(Game().StarCount(), stars) << share;
    }
    // The stored progress is capped at 1 although the last share was 1.2.
    EXPECT_EQ(Game().CurrentSongData()->process, 1);
}

TEST_F(ScreensHud, TheLevelBarRoundsDownAndIsEmptyForASongWithoutAMaximum) {
    LaunchAndStart();
    Game().CurrentSongData()->LoveMax = 1000;
    // 999 of 1000 is 99.9%, which must not show as 100. A score above the maximum stops at 100%,
    // and a maximum of zero gives 0% instead of a division by it.
    EXPECT_EQ(PercentAfterScoring(999), "99%");
    EXPECT_EQ(PercentAfterScoring(1500), "100%");
    Game().CurrentSongData()->LoveMax = 0;
    EXPECT_EQ(PercentAfterScoring(10), "0%");
}

TEST_F(ScreensHud, TheLevelBarDrainsWithTheRidersWayToItsStop) {
    LaunchAndStart();
    Game().CurrentSongData()->LoveMax = 100;
    PercentAfterScoring(50);
    Mode().rider = &SceneObject::Create("Rider");
    Mode().rider->SetPosition({0, 0, 100});
    RunHud::Get().StartReduceStore(100, 140);

    // 120 is halfway from 100 to 140, so half of the 50% is left. Once the mode is over the bar
    // empties, though the rider has not reached 140.
    Mode().rider->SetPosition({0, 0, 120});
    Play("wait 0.1\nexpect text IngameWnd/progress 25%");
    Mode().over = true;
    Play("wait 0.2\nexpect text IngameWnd/progress 0%");
}

TEST_F(ScreensHud, PopUpsAppearAndFadeAgain) {
    LaunchAndStart();
    for (const auto& [type, part] : {std::pair{AttackType::GOOD, "GOOD"}, {AttackType::REDUCELOVE, "LoveReduce"}}) {
        RunHud::Get().PlayAttackTypeAnim(type, -2.5f);
        driver->RunFor(0.3);
        EXPECT_EQ(Hud().Part<CanvasGroup>(part).Alpha(), 1) << part;
        driver->RunFor(1.5);
        EXPECT_EQ(Hud().Part<CanvasGroup>(part).Alpha(), 0) << part;
    }
    // The number is still in the label after the pop-up has faded, since fading changes the alpha
    // and not the text.
    EXPECT_EQ(TextOf(Hud(), "LoveReduceText"), "-2.5");
}

TEST_F(ScreensHud, CallsAfterItHasClosedDoNothingAndItsShadeIsGone) {
    LaunchAndStart();
    Hud().Close();
    Game().SetScore(10);
    // By the scale of the star test this is the whole song, so the star count of zero below shows
    // that the call had no effect.
    RunHud::Get().UpdateProgress(0.001f);
    RunHud::Get().SetDangangAcitive(true);
    RunHud::Get().SetVisible(true);
    Play("wait 0.1");

    EXPECT_FALSE(IngameWnd::Exist());
    EXPECT_EQ(Game().StarCount(), 0);
    // The search starts at the root so that a shade left outside the closed window would be found
    // too.
    EXPECT_EQ(UIRoot::Instance().Object().Search("TopMask"), nullptr);
}

TEST_F(ScreensHud, TheBallRunnersHpPanelIsFoundButStaysHidden) {
    LaunchAndStart();
    const SceneObject* panel = Hud().HpPanelGo();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveInHierarchy());
}

TEST_F(ScreensHud, TheSensitivityIsStoredOnlyWhenConfirmed) {
    LaunchAndStart();
    SceneObject& object = Instantiate("UI/Parts/IngameSettingPanel", Hud().WndObject());
    // The order matters: BackBtn must come while the stored value is still 8, as ConfirmBtn then
    // replaces it with 12. Going back also returns the slider to the stored value.
    const std::pair<std::string, float> ways[] = {{"BackBtn", 8}, {"ConfirmBtn", 12}};
    for (const auto& [button, stored] : ways) {
        object.Require<IngameSettingPanel>().Unfold();
        Hud().Part<Slider>("SensitiveSlider").SetValue(12);
        Play("expect text IngameWnd/SensitiveText 12\ntap IngameWnd/" + button);
        EXPECT_EQ(MyDataManager::DragSensitive.Get(), stored);
        EXPECT_EQ(Hud().Part<Slider>("SensitiveSlider").Value(), stored);
    }
}

}  // namespace
}  // namespace game
