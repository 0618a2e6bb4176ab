/*
 * Simulates a chain of scene objects and checks where its links come to rest. The tests build the
 * same five objects, change the root, a link or the component's settings, let time run, and then
 * read world positions. With its four links the chain is 1 long, so a tip that hangs free ends 1
 * below the root. Tolerances are wide where the chain has to settle and narrow where a length or
 * pose is held exactly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/hanging_chain.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using namespace support;

/// A root and four links of 0.25 along x, level, so that gravity has something to do.
constexpr char kChain[] = R"(
name: Root
HangingChain: {elasticity: 0, damping: 0.1}
children:
  - name: A
    position: [0.25, 0, 0]
    children:
      - name: B
        position: [0.25, 0, 0]
        children:
          - name: C
            position: [0.25, 0, 0]
            children: [{name: D, position: [0.25, 0, 0]}]
)";

float LinkLength(const SceneObject& from, const SceneObject& to) {
    return glm::length(to.Position() - from.Position());
}

TEST(HangingChain, ALevelChainFallsToHangStraightDownAndKeepsItsLength) {
    SceneObject& root = Build(kChain);
    root.SetLocalPosition({0, 3, 0});
    RunSeconds(6);

    const SceneObject& tip = root.Require("A/B/C/D");
    // The root is at height 3, so the tip comes to rest at 3 - 1 = 2.
    EXPECT_NEAR(tip.Position().x, 0, 0.02);
    EXPECT_NEAR(tip.Position().y, 2, 0.02);
    EXPECT_NEAR(LinkLength(root, root.Require("A")), 0.25, 1e-4);
    EXPECT_NEAR(LinkLength(root.Require("A/B/C"), tip), 0.25, 1e-4);
}

TEST(HangingChain, ElasticityHoldsThePoseAndAPlaneHoldsTheChainUp) {
    SceneObject& stiff = Build(kChain);
    stiff.Require<HangingChain>().elasticity = 1;
    RunSeconds(1);
    // At full elasticity the chain keeps its level pose against gravity, where the limp one below
    // falls.
    EXPECT_NEAR(stiff.Require("A/B/C/D").Position().y, 0, 1e-4);

    // The floor is 0.5 below the root: the chain comes down onto it, and lies along it.
    SceneObject& floor = Build("{ChainPlane: {margin: 0}, position: [0, -0.5, 0]}");
    SceneObject& limp = Build(kChain);
    limp.Require<HangingChain>().AddPlane(floor.Require<ChainPlane>());
    RunSeconds(6);
    const Vec3 tip = limp.Require("A/B/C/D").Position();
    EXPECT_NEAR(tip.y, -0.5, 0.02);
    // About half of the chain spans the drop to the floor, and the rest has to lie sideways on it.
    EXPECT_GT(std::abs(tip.x), 0.4);

    // Switched off, the floor lets it hang free.
    floor.Require<ChainPlane>().SetEnabled(false);
    RunSeconds(6);
    EXPECT_NEAR(limp.Require("A/B/C/D").Position().y, -1, 0.02);
}

TEST(HangingChain, AHangingChainTrailsBehindARootThatMovesAndSettlesWhenItStops) {
    SceneObject& root = Build(kChain);
    // The turn points the links' x axis down, so the chain starts in its hanging pose and needs
    // little time to settle.
    root.SetLocalEuler({0, 0, -90});
    RunSeconds(2);
    ASSERT_NEAR(root.Require("A/B/C/D").Position().y, -1, 0.01);

    for (int frame = 0; frame < 30; ++frame) {
        // The root moves by a sixth of a unit per frame, 5 units in all, and a frame runs after
        // each step so that the chain sees a steady motion and not one jump.
        root.SetLocalPosition(root.LocalPosition() + Vec3(0, 0, 10.0f / 60));
        RunFrames();
    }
    const Vec3 trailing = root.Require("A/B/C/D").Position() - root.Position();
    EXPECT_LT(trailing.z, -0.2);

    RunSeconds(8);
    const Vec3 still = root.Require("A/B/C/D").Position() - root.Position();
    EXPECT_NEAR(still.z, 0, 0.02);
    EXPECT_NEAR(still.y, -1, 0.02);
}

TEST(HangingChain, ALinkScaledToNothingFoldsTheRestOfTheChainIntoItsEnd) {
    SceneObject& root = Build(kChain);
    root.SetLocalEuler({0, 0, -90});
    // The zero scale removes the x offsets of everything below B, so C and D land on B itself, two
    // links or 0.5 below the root.
    root.Require("A/B").SetLocalScale({0, 1, 1});
    RunSeconds(2);
    const Vec3 end = root.Require("A/B").Position();
    EXPECT_NEAR(glm::length(root.Require("A/B/C/D").Position() - end), 0, 1e-4);
    EXPECT_NEAR(end.y, -0.5, 0.01);
}

}  // namespace
}  // namespace engine
