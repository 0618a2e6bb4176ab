/*
 * Checks the camera's conversions between world and screen, and how virtual cameras steer a real
 * one. CameraBrain takes its place and field of view from the virtual camera of highest priority
 * and blends when that changes, while the virtual cameras go on following their targets.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/render/virtual_camera.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using namespace support;

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 0.02f; }

TEST(RenderCamera, ConvertsBetweenWorldAndScreen) {
    auto& camera = Build("{position: [1, 0, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}").Require<Camera>();
    // The camera looks along +x, so the point is 10 ahead, 5 up and 2.5 to the right. At 90
    // degrees half the height, 960 pixels, spans 10 units there: 960 + 480 = 1440 and 540 + 240 =
    // 780.
    EXPECT_TRUE(Near(camera.WorldToScreen({11, 5, -2.5f}), {780, 1440, 10}));
    EXPECT_TRUE(Near(camera.ScreenToWorld({780, 1440, 10}), {11, 5, -2.5f}));

    camera.orthographic = true;
    // Without perspective, 5 up is the top edge even at a depth of 100.
    EXPECT_TRUE(Near(camera.WorldToViewport({101, 5, 0}), {0.5f, 1, 100}));
}

TEST(RenderCamera, BlendsToTheHighestPriorityWhileBothKeepFollowing) {
    SceneObject& rig = Build(R"(
children:
  - {name: Target}
  - {name: Eye, Camera: , CameraBrain: {defaultBlendTime: 1}}
  - {name: Near, VirtualCamera: {priority: 10, follow: Target, followOffset: [0, 2, -4], fieldOfView: 40}}
  - {name: Far, VirtualCamera: {priority: 9, follow: Target, followOffset: [0, 6, -8], fieldOfView: 60}})");
    SceneObject& eye = rig.Require("Eye");
    RunFrames();
    EXPECT_TRUE(Near(eye.Position(), {0, 2, -4}));

    rig.Require("Far").Require<VirtualCamera>().SetPriority(11);
    rig.Require("Target").SetPosition({0, 0, 100});
    RunFrames(30);
    // Halfway through the blend of one second: Near stands at (0, 2, 96) and Far at (0, 6, 92),
    // whose middle is (0, 4, 94).
    EXPECT_TRUE(Near(eye.Position(), {0, 4, 94}));
    EXPECT_NEAR(eye.Require<Camera>().fieldOfView, 50, 0.1);

    rig.Require("Far").Require<VirtualCamera>().SetPriority(9);
    RunFrames();
    EXPECT_TRUE(Near(eye.Position(), {0, 4, 94})) << "turning back midway must not jump";
    RunFrames(60);
    EXPECT_TRUE(Near(eye.Position(), {0, 2, 96}));
}

TEST(RenderCamera, DampsEachAxisAndStaysWhenItLosesItsTarget) {
    SceneObject& camera = Build("{VirtualCamera: {damping: [0, 1, 0]}}");
    SceneObject& target = Build("{position: [0, 50, 0]}");
    camera.Require<VirtualCamera>().follow = &target;
    RunFrames();
    // The first placement is immediate, in spite of the damping on y.
    EXPECT_TRUE(Near(camera.Position(), {0, 50, 0}));

    target.SetPosition({10, 60, 0});
    RunFrames(30);
    // Undamped x arrives at once, while y has covered nine tenths of the way from 50 to 60 in half
    // a second.
    EXPECT_TRUE(Near(camera.Position(), {10, 59, 0}));

    DestroyNow(&target);
    RunFrames(30);
    EXPECT_TRUE(Near(camera.Position(), {10, 59, 0}));
}

}  // namespace
}  // namespace engine
