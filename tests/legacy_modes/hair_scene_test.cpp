/*
 * Checks the pieces around the run that need a scene but no full game: the outfit preview, the
 * follow camera, glow, buildings, and the revive window after a fall. Each test builds bare
 * objects with the component in question and stands in for its surroundings, through owner-bound
 * hooks for the camera and building list and through a recording RunWindows for the revive.
 * Several effects come frames or seconds after the call, so the waits are part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/virtual_camera.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/hair_runner/cm_camera.hpp"
#include "legacy_modes/hair_runner/player_change_skin.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/scene_helpers.hpp"
#include "support/engine.hpp"

namespace game::hair {
namespace {

using namespace support;

// Children are named by the id they stand for, and all start inactive, so whatever is active later
// was shown by the component.
constexpr char kModel[] = R"(
PlayerChangeSkin: {ClothesContent: Clothes, HairContent: Styles, State: Settlement}
children:
  - {name: Clothes, children: [{name: "1", active: false}, {name: "2", active: false}]}
  - name: Styles
    children:
      - {name: "1", active: false, MeshRenderer: {mesh: {shape: Sphere}}}
      - {name: "2", active: false, MeshRenderer: {mesh: {shape: Sphere}}}
)";

TEST(OutfitPreview, ShowsTheEquippedChildrenAndShowsThemAgainWhenEnabled) {
    SceneObject& model = Build(kModel);
    RunFrames();
    EXPECT_TRUE(model.Require("Styles/1").ActiveSelf());
    EXPECT_TRUE(model.Require("Clothes/1").ActiveSelf());
    EXPECT_FALSE(model.Require("Styles/2").ActiveSelf());

    // The new id has no effect by itself here; switching the model off and on makes the component
    // read it again.
    MyDataManager::PlayerHairID.Set(2);
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_TRUE(model.Require("Styles/2").ActiveSelf());
    EXPECT_TRUE(model.Require("Styles/1").ActiveSelf()) << "no earlier one is hidden";
    EXPECT_EQ(model.Require<PlayerChangeSkin>().GetObjById(3, EStoreType::Surfer), nullptr);
    // The equipped id is static data that outlives this model, so it goes back to 1 for the tests
    // that expect the first style.
    MyDataManager::PlayerHairID.Set(1);
}

TEST(OutfitPreview, ASwitchTwoFramesLaterHandsTheHairToTheRunner) {
    // The runner exists before the switch, as the new hair is handed to her PlayerController.
    SceneObject& runner = Build("PlayerController: {}");
    SceneObject& model = Build(kModel);
    RunFrames();
    PlayerChangeSkin& skin = model.Require<PlayerChangeSkin>();
    skin.SwitchHairOrSkin(2, EStoreType::Hair);
    RunFrames();
    // The first frame must change nothing; the swap comes with the second. Unlike enabling, a
    // switch also hides the style shown before.
    EXPECT_FALSE(model.Require("Styles/2").ActiveSelf());
    RunFrames();
    EXPECT_TRUE(model.Require("Styles/2").ActiveSelf());
    EXPECT_FALSE(model.Require("Styles/1").ActiveSelf());
    EXPECT_EQ(&runner.Require<PlayerController>().CurrentHair->Object(), &model.Require("Styles/2"));
}

TEST(HairCamera, FollowsTheBallsAnchorWhenThereIsOne) {
    SceneObject& camera = Build("{CMCamera: {}, VirtualCamera: {followOffset: [0, 3, -5]}}");
    SceneObject& anchor = Build("name: Anchor");
    CMCamera& wrapper = camera.Require<CMCamera>();
    EXPECT_EQ(wrapper.GetFollowOffset(), Vec3(0, 3, -5));

    LogCapture log;
    // No anchor hook is set yet, so the call logs that the current Player object is null and
    // leaves the camera without a target.
    wrapper.SetAssociatedPlayer();
    EXPECT_TRUE(log.Contains("当前Player对象为空"));
    EXPECT_EQ(camera.Require<VirtualCamera>().follow, nullptr);

    Owner ball;
    // The hook is tied to the owner and asked for the anchor when the player is associated, so the
    // same call now finds a target.
    CMCamera::BallAnchor = {ball, [&anchor] { return &anchor; }};
    wrapper.SetAssociatedPlayer();
    EXPECT_EQ(camera.Require<VirtualCamera>().follow, &anchor);
    wrapper.UnAssociatedPlayer();
    EXPECT_EQ(camera.Require<VirtualCamera>().follow, nullptr);
    // Without a VirtualCamera to read from, the offset falls back to ones.
    EXPECT_EQ(Build("CMCamera: {}").Require<CMCamera>().GetFollowOffset(), Vec3(1, 1, 1));

    std::vector<SceneObject*> buildings;
    Building::AddToBuildingList = {ball, [&buildings](SceneObject& building) { buildings.push_back(&building); }};
    SceneObject& tower = Build("Building: {}");
    RunFrames();
    // Comparing the whole list also shows that the building reports itself once.
    EXPECT_EQ(buildings, (std::vector{&tower}));
}

TEST(SceneHelpers, AGlowRisesOnEachRoadAfterTheFirstAndTheCameraKeepsToTheRoad) {
    SceneObject& glow = Build("{Glow: {}, Rigidbody: {}, BoxCollider: {}}");
    for (const float z : {5.0f, 10.0f, 15.0f}) {
        // The roads are 40 high, so the glow still meets the later ones after it has risen.
        Build("{tag: Road, BoxCollider: {size: [4, 40, 0.2]}}").SetLocalPosition({0, 0, z});
    }
    RunFrames();
    for (int frame = 0; frame < 60; ++frame) {
        glow.SetLocalPosition(glow.LocalPosition() + Vec3(0, 0, 0.3f));
        RunFrames();
    }
    // 60 steps of 0.3 reach z 18, past all three roads. The first lifts nothing and the other two
    // lift by 2 each, which makes 4.
    EXPECT_NEAR(glow.Position().y, 4, 1e-4);

    SceneObject& camera = Build("{CameraPosXBound: {}, position: [3, 1, 2]}");
    RunFrames();
    // x is held at 1.5, while y and z stay as they were.
    EXPECT_EQ(camera.Position(), Vec3(1.5f, 1, 2));
}

TEST(RunnerStates, AFallOpensTheReviveWindowOnlyIfTheRunnerIsStillThere) {
    struct Windows final : RunWindows {
        void Open(RunWindow window) override { opened.push_back(window); }
        std::vector<RunWindow> opened;
    };
    auto windows = std::make_unique<Windows>();
    // Install takes the pointer over, so the reference is taken first to read the list afterwards.
    Windows& seen = *windows;
    RunWindows::Install(std::move(windows));
    Build("GameController: {enabled: false}");

    SceneObject& gone = Build("{PlayerController: {}, children: [{name: FemalePlayer}]}");
    RunFrames();
    gone.Require<PlayerController>().SetPlayerState(PlayerController::EPlayerState::Fall);
    // Destroyed right after the fall, while the wait for the revive is still running. This case
    // comes first because the list of opened windows is never cleared.
    DestroyNow(&gone);
    RunSeconds(1.5);
    EXPECT_TRUE(seen.opened.empty()) << "the revive's wait ended with its runner";

    SceneObject& runner = Build("{PlayerController: {}, children: [{name: FemalePlayer}]}");
    RunFrames();
    runner.Require<PlayerController>().SetPlayerState(PlayerController::EPlayerState::Fall);
    RunSeconds(1.1);
    EXPECT_EQ(seen.opened, (std::vector{RunWindow::Revive}));
}

}  // namespace
}  // namespace game::hair
