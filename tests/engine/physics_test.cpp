/*
 * Checks which trigger contacts are reported, and in what order, when boxes move fast, jump,
 * appear or vanish, and how a body falls. Drifter moves its object in Update and appends "+name"
 * on entering and "-name" on leaving, so a whole history is compared as one string. The tests
 * place thin walls along z, run frames of a chosen length and read that string; one calls Sweep
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using namespace support;

class Drifter final : public Component {
public:
    Vec3 velocity{};
    std::string contacts;
    std::function<void(Collider&)> onEnter;

private:
    void Update(float dt) override { Object().SetLocalPosition(Object().LocalPosition() + velocity * dt); }
    void OnTriggerExit(Collider& other) override { contacts += "-" + other.Object().Name(); }

    void OnTriggerEnter(Collider& other) override {
        // Recorded before onEnter runs, so the entry stands even if the hook switches objects off.
        contacts += "+" + other.Object().Name();
        if (onEnter) onEnter(other);
    }
};

Drifter& MakeMover() { return Build("{Rigidbody: , BoxCollider: }").Add<Drifter>(); }

// The wall is 4 wide and high but 0.01 thick along z, so a fast mover would step over it if just
// its end positions were tested.
SceneObject& MakeWall(const std::string& name, float z, SceneObject* parent = nullptr) {
    SceneObject& wall = Build("{name: " + name + ", BoxCollider: {size: [4, 4, 0.01]}}", parent);
    wall.SetLocalPosition({0, 0, z});
    return wall;
}

TEST(Triggers, NothingTunnelsOnALongFrameAndContactsComeInOrder) {
    Drifter& mover = MakeMover();
    // Built before the nearer wall, so the order of creation cannot pass for the order of contact.
    MakeWall("far", 55);
    MakeWall("near", 52);
    // Spans x from 1 to 5, beside the mover's path along x = 0.
    MakeWall("aside", 53).SetLocalPosition({3, 0, 53});
    RunFrames();

    mover.velocity = {0, 0, 600};
    // The velocity asks for 600 × 0.4 = 240 units in this one frame, well past the walls at 52 and
    // 55.
    RunFrame(0.4);
    EXPECT_EQ(mover.contacts, "+near-near+far-far");
}

TEST(Triggers, ATiltedLevelSlidingPastAStillMoverIsSweptToo) {
    const Drifter& mover = MakeMover();
    Drifter& level = Build("rotation: [20, 0, 0]").Add<Drifter>();
    MakeWall("a", 45, &level.Object());
    MakeWall("b", 95, &level.Object());
    // Running backwards along its own tilted forward axis brings both walls through the origin,
    // where the mover stands still. The sweep must therefore use the motion of one relative to the
    // other.
    level.velocity = level.Object().Forward() * -600.0f;
    RunFrame(0.4);
    EXPECT_EQ(mover.contacts, "+a-a+b-b");
}

TEST(Triggers, ATeleportHitsNothingOnTheWay) {
    Drifter& mover = MakeMover();
    MakeWall("start", 0);
    MakeWall("between", 5);
    MakeWall("end", 10);
    RunFrames();

    mover.Object().SetPosition({0, 0, 10});
    // Called after the move and before the next frame. The wall at 5 then stays out of the record,
    // and the new contact is told before the old one ends.
    NoteTeleport();
    RunFrames();
    EXPECT_EQ(mover.contacts, "+start+end-start");
}

TEST(Triggers, ACallbackSeesTheStartOfTheStepAndCanDisarmTheNextBox) {
    Drifter& mover = MakeMover();
    MakeWall("safe", 2);
    SceneObject& deadly = MakeWall("deadly", 2.1f);
    RunFrames();
    const double startOfStep = Time::Now();
    mover.onEnter = [&](Collider&) {
        EXPECT_NEAR(Time::Now(), startOfStep, 1e-9);
        // This box is just 0.1 behind the first, within reach of the same move, so whether it is
        // active must still count after the first callback.
        deadly.SetActive(false);
    };

    mover.velocity = {0, 0, 120};
    RunFrames();
    EXPECT_EQ(mover.contacts, "+safe");
}

TEST(Triggers, ShowingABoxEntersAndHidingItDoesNotExit) {
    const Drifter& mover = MakeMover();
    SceneObject& wall = MakeWall("wall", 0);
    // The first round changes nothing on the wall, which already overlaps the mover, and gives the
    // first entry. Hiding adds no "-wall", and showing it again adds the second entry.
    for (const bool shown : {true, false, true}) {
        wall.SetActive(shown);
        RunFrames();
    }
    EXPECT_EQ(mover.contacts, "+wall+wall");
}

TEST(Triggers, ABoxIsFoundAgainAfterItHasMovedAndSettled) {
    Drifter& mover = MakeMover();
    SceneObject& wall = MakeWall("wall", 50);
    RunFrames();
    wall.SetLocalPosition({0, 0, 20});
    // Long enough at rest for the wall to count as settled. The mover then covers about 30 units,
    // which reaches 20 but not the old place at 50.
    RunSeconds(3);
    mover.velocity = {0, 0, 30};
    RunSeconds(1);
    EXPECT_EQ(mover.contacts, "+wall-wall");
}

TEST(Triggers, RoundShapesClearACornerThatTheirBoundsWouldHit) {
    const RoundedBox box{.halfSize = {1, 1, 1}};
    // From (1.4, 1.4) to the corner at (1, 1) is 0.57, more than the radius, though the ball's
    // bounds begin at 0.9 and overlap the box.
    EXPECT_FALSE(Sweep({.centre = {1.4f, 1.4f, 5}, .radius = 0.5f}, {0, 0, 10}, box));

    // 0.3 off the face, a ball of radius 0.5 meets the edge 0.4 before it: at z = -1.4.
    const auto touch = Sweep({.centre = {1.3f, 0, 5}, .radius = 0.5f}, {0, 0, 10}, box);
    ASSERT_TRUE(touch);
    // Times are fractions of the move, which ends at the given centre and so starts at z = -5:
    // (-1.4 + 5) / 10 = 0.36, and (1.4 + 5) / 10 = 0.64 on the way out.
    EXPECT_NEAR(touch->first, 0.36, 1e-3);
    EXPECT_NEAR(touch->last, 0.64, 1e-3);
}

TEST(Triggers, ABodyFallsUntilItIsFrozen) {
    SceneObject& body = Build("Rigidbody: {useGravity: true}");
    RunSeconds(1);
    // The second that follows must add nothing to the fall, so the sum below covers 50 steps and
    // not 100.
    body.Require<Rigidbody>().freezeY = true;
    RunSeconds(1);
    // 9.81 × 0.02² × (1 + 2 + ... + 50)
    EXPECT_NEAR(body.Position().y, -5.0031, 1e-3);
}

}  // namespace
}  // namespace engine
