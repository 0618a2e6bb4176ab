/*
 * Builds small scenes from text, steps them through frames and checks what the level's effect
 * components did to their objects. The cases cover timed removal and reveal, looping motion,
 * material changes, lookup of named parts, relayed life and trigger events, and an interface
 * marker that follows a target. Most expectations depend on time, so the frames run between two
 * checks are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "gameplay/effects/rt_event.hpp"
#include "gameplay/effects/rt_mono.hpp"
#include "support/engine.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

using support::Build;
using support::RunFrames;
using support::RunSeconds;

// Writes a dot for each hidden child, so "..cd" means that a and b are off. It reads the child's
// own flag, which still tells them apart when the parent is inactive.
std::string ShownChildren(const SceneObject& parent) {
    std::string shown;
    for (const SceneObject* child : parent.Children()) shown += child->ActiveSelf() ? child->Name() : ".";
    return shown;
}

TEST(LevelEffects, ObjectsExpireOnTime) {
    // A delay of 0 means no expiry: this object outlives all 3.6 s of the test, while the one with
    // the default delay is gone by 1.5 s.
    const Handle<SceneObject> kept = &Build("DelayDestory: {delayTime: 0}");
    const Handle<SceneObject> brief = &Build("DelayDestory: {}");
    const Handle<SceneObject> doomed = &Build("AutoDisableObject: {delay: 2, destroy: true}");
    SceneObject& blinking = Build("AutoDisableObject: {delay: 2}");

    RunSeconds(1.5);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(doomed);
    // Switching it off and on at 1.5 s restarts its two seconds. It is therefore still shown at
    // 3.4 s, when the doomed one has gone, and hidden by 3.6 s.
    blinking.SetActive(false);
    blinking.SetActive(true);
    RunSeconds(1.9);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(blinking.ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(blinking.ActiveSelf());
    EXPECT_TRUE(kept);
}

TEST(LevelEffects, RevealsGoInOrderAndStartOver) {
    const std::string children = "children: [{name: a}, {name: b}, {name: c}, {name: d}]\n";
    // The list sets the order: d shows at once, a next, b last. c is not listed and is left as it
    // was.
    SceneObject& byList = Build(children + "ModelDelayActive: {gameObjects: [d, a, b]}");
    // With index 1, children 0 and 1 are shown from the start and the next one follows a frame
    // later.
    SceneObject& byFrame = Build(children + "ModelChildDelayActive: {index: 1}");
    EXPECT_EQ(ShownChildren(byList), "..cd");
    EXPECT_EQ(ShownChildren(byFrame), "ab..");
    RunFrames();
    EXPECT_EQ(ShownChildren(byFrame), "abc.");
    RunSeconds(0.13);
    EXPECT_EQ(ShownChildren(byList), "a.cd");

    // Switching the object off hides all that it had revealed, d included, and the second that
    // passes meanwhile reveals nothing.
    byList.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(ShownChildren(byList), "..c.");
}

TEST(LevelEffects, AnUprightLoopSwingsToBothSidesOfItsStart) {
    const SceneObject& bob = Build("position: [0, 5, 0]\nLoopMove: {dis1: -1, dis2: 1, speed: 2, isStart: true}");
    std::vector<float> heights;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        heights.push_back(bob.Position().y);
    }
    // Heights are sampled once a frame and can miss the turning point by part of a frame's travel,
    // hence the tolerance.
    EXPECT_NEAR(std::ranges::max(heights), 6, 0.04);
    EXPECT_NEAR(std::ranges::min(heights), 4, 0.04);
}

TEST(LevelEffects, TilingAndScrollingLeaveASharedMaterialAlone) {
    // Both objects name the same material. The dressed one must therefore change a copy of its
    // own, or the plain one would show the new scale and offset too.
    const std::string renderer = "MeshRenderer: {material: Materials/Level/Shiny}\n";
    const auto& plain = Build(renderer).Require<Renderer>();
    const auto& dressed =
        Build(renderer + "SetTexture: {vector: [2, 3]}\nuvAnimation: {uvAnimationRate: [0, 2]}").Require<Renderer>();
    RunFrames(30);
    EXPECT_EQ(dressed.SharedMaterial()->TextureScale(), Vec2(2, 3));
    // Thirty frames are half a second, and a rate of 2 a second moves the offset by 1.
    EXPECT_NEAR(dressed.SharedMaterial()->TextureOffset().y, 1, 0.001);
    EXPECT_EQ(plain.SharedMaterial()->TextureScale(), Vec2(1, 1));
    EXPECT_EQ(plain.SharedMaterial()->TextureOffset(), Vec2(0, 0));
}

TEST(LevelEffects, AMissingPartIsLoggedAndAMissingTextIsNot) {
    SceneObject& lamp = Build("name: Lamp\nchildren: [{name: Bulb}]\nRTMono: {nameGameObject: {灯: Bulb}}");
    const auto& parts = lamp.Require<RTMono>();
    // Capturing starts after the object is built, so the log holds only what the lookups write.
    const support::LogCapture log;
    EXPECT_EQ(parts.FindGameObject("灯"), &lamp.Child(0));
    EXPECT_EQ(parts.FindString("title", "none"), "none");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(parts.FindObjectArray("paint").empty());
    EXPECT_TRUE(log.Contains("RTMono[Lamp]上无对象[paint]"));
}

TEST(LevelEffects, AnObjectsLifeIsRelayed) {
    std::vector<RTEvent::EventType> events;
    const Owner listener;
    // Built inactive so that the listener is connected before the first activation; otherwise
    // Enabled would be missed.
    SceneObject& object = Build("active: false\nRTEvent: {}");
    object.Require<RTEvent>().onEvent.Connect(listener, [&](RTEvent&, auto type) { events.push_back(type); });
    object.SetActive(true);
    DestroyNow(&object);
    using enum RTEvent::EventType;
    EXPECT_EQ(events, (std::vector{Enabled, Disabled, Destroyed}));
}

TEST(LevelEffects, ABoxPassesOnWhatEntersAndLeavesIt) {
    std::vector<std::pair<int, std::string>> events;
    const Owner listener;
    SceneObject& gate = Build("{BoxCollider: {size: [4, 4, 1]}, RTEvent: {}}");
    gate.Require<RTEvent>().onEventTrigger.Connect(listener, [&](RTEvent&, auto type, Collider& other) {
        events.emplace_back(static_cast<int>(type), other.Object().Name());
    });
    SceneObject& ball = Build("{name: Ball, position: [0, 0, -2], Rigidbody: , SphereCollider: {radius: 0.2}}");
    RunFrames();
    // The box reaches only 0.5 to either side of z = 0, so the ball touches it neither at -2 nor
    // at 2. Both events must come from the path between.
    ball.SetPosition({0, 0, 2});
    RunFrames();
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{9, "Ball"}, {11, "Ball"}}));
}

TEST(LevelEffects, AGuiElementStaysOverItsTarget) {
    SceneObject& world = Build(R"(
Pos3DTo2D: {target: Target, ui: Marker, mycamera: Eye}
children:
  - {name: Eye, Camera: {fieldOfView: 90}}
  - {name: Target, position: [0, 5, 10]}
  - {name: Marker}
)");
    const SceneObject& idle = Build("Pos3DTo2D: {ui: Marker}\nchildren: [{name: Marker, position: [7, 8, 0]}]");
    UIRoot::Instance();
    RunFrames(2);
    // The eye looks along z with a 90 degree view, so at distance 10 it sees 10 units up. A target
    // 5 up lies halfway from the centre to the top: 960 + 480 = 1440, at the middle of the width,
    // 540.
    EXPECT_NEAR(world.Require("Marker").Position().x, 540, 1);
    EXPECT_NEAR(world.Require("Marker").Position().y, 1440, 1);
    EXPECT_EQ(idle.Require("Marker").Position(), Vec3(7, 8, 0)) << "without a target";
}

}  // namespace
}  // namespace game
