/*
 * Tests the icons that fly to the resource bar: batches and the reuse of their icons, the flight
 * of a single icon, and a batch without a target. A probe bar stands in for the real one and
 * offers its button as the place to fly to. Callbacks are counted, as each batch must report
 * exactly once.
 */
#include "engine/scene/frame.hpp"
#include "ui/effects/resource_track_mover_manager.hpp"
#include "ui/effects/track_mover.hpp"
#include "ui_fixture.hpp"

namespace game {
namespace {

using UiFlyToBar = UiFixture;

class ProbeBar final : public IResourceBar {
    std::string PrefabName() const override { return "ProbeCard"; }
    SceneObject* GetDiamondTF() const override { return Control("Play"); }
    void UpdateDiamond(bool) override {}
    void UpdateLevel() override {}
};

TEST_F(UiFlyToBar, ABatchCallsBackOnceAfterItsLastDiamondAndReusesThem) {
    // A factory already registered under this name is left in place.
    if (!FindComponentFactory("UIResourceBar")) {
        RegisterComponent("UIResourceBar", []() -> std::unique_ptr<Component> { return std::make_unique<ProbeBar>(); });
    }
    UIRoot::Instance().CreateCommonComponent();
    auto& manager = ResourceTrackMoverManager::Instance();
    const auto icons = [&](Inactive which) { return manager.Object().GetAllInChildren<TrackMover>(which).size(); };

    int calls = 0;
    for (int batch = 1; batch <= 2; ++batch) {
        manager.CreateDiamondOrReviveCoinTrackMover(manager.kDiamonds, 4, {540, 100, 0}, {owner, [&] { ++calls; }},
                                                    270);
        support::RunSeconds(0.2);
        // The batch of four sets off bit by bit: after 0.2 seconds only two icons are out.
        EXPECT_EQ(icons(Inactive::Skip), 2u);

        EXPECT_TRUE(support::RunUntil([&] { return calls == batch; }, 2));
        EXPECT_EQ(icons(Inactive::Skip), 0u);
        // Still four after the second batch, so it took the hidden icons of the first and made
        // none.
        EXPECT_EQ(icons(Inactive::Include), 4u);
    }
}

TEST_F(UiFlyToBar, AnIconArrivesSoonFromAnywhereAtAnyFrameRate) {
    // Sets how far off an icon may stop: 288 at 10 frames a second and 96 at 30. From 60 up the
    // floor of 50 holds, as 2880 / 60 is only 48.
    constexpr double kTopSpeed = 2880;
    SceneObject& target = Show("Rect: {anchor: top-right, size: 60, margin: 150}");
    const Vec2 goal = CentreOf(target);
    // The last three starts are on the target or close beside it, where an icon has little room to
    // turn.
    const Vec2 starts[] = {{540, 400}, {40, 40},           {goal.x, 300},       {goal.x, 1900},
                           goal,       goal - Vec2{60, 0}, goal - Vec2{150, 20}};
    for (const double step : {1 / 10.0, 1 / 30.0, 1 / 60.0, 1 / 100.0, 1 / 144.0}) {
        for (const Vec2 start : starts) {
            SceneObject& icon = Instantiate("Effect/ReceivedFX1");
            icon.SetPosition({start, TrackMover::kDepth});
            icon.SetWorldEuler({270, 90, 0});
            bool arrived = false;
            icon.Require<TrackMover>().StartMove(&target, EndType::UI_TF, {owner, [&] { arrived = true; }});
            // Frames are stepped by hand to fix their length, and the time limit ends the loop if
            // the icon never arrives.
            for (double time = 0; time < 1.3 && !arrived; time += step) Frame::Step(step);

            EXPECT_TRUE(arrived) << "from " << start.x << ", " << start.y << " in steps of " << step;
            // It stops within a step of its target, and a step at its top speed is long at 10 frames a second.
            EXPECT_LT(glm::distance(Vec2(icon.Position()), goal), std::max(50.0, kTopSpeed * step));
            // The callback refers to `arrived`, which lasts for one pass, so the icon must go
            // before the pass ends.
            DestroyNow(&icon);
        }
    }
}

TEST_F(UiFlyToBar, ABatchWithNowhereToGoStillCallsBack) {
    int calls = 0;
    // This test sets up no bar, yet the callback must still come, between 0.3 and 0.6 seconds
    // after the start.
    UIRoot::Instance().Start(
        GlobalFunc::DelayGetChestView(ResourceTrackMoverManager::kPoints, 2, {}, {owner, [&] { ++calls; }}));
    support::RunSeconds(0.3);
    EXPECT_EQ(calls, 0);
    support::RunSeconds(0.3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
