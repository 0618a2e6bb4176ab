#include "ball_fixture.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"

namespace game::ball {
namespace {

using BallFlights = BallFixture;

TEST_F(BallFlights, NotesInTheGapAfterARoadHangWhereTheFallingBallWillBe) {
    // The fall from 10000 ms to 50 ms after 11000 ms spans 16.8 units: 1.05 s at 16 units a second, so the ball falls
    // its 8 units under a gravity of 2 * 8 / 1.05² = 14.5125.
    Build("3¦9000\n2¦10000\n1¦0¦10000¦0¦0¦1101\n1¦0¦10510¦0¦1101\n3¦11000\n2¦12000");
    const auto points = Placed(Road(1), "SoundPoint");
    ASSERT_EQ(points.size(), 2u);
    support::RunSeconds(1);
    // The first is lowered in the first step, by 0.1 + 0.5 * 14.5125 * 0.02²; the second in the step that reaches
    // 0.51 s, the 26th, at 0.52 s.
    const auto onRoad = [](const SceneObject& point) {
        return Road(1).Object().InverseTransformPoint(point.Position());
    };
    EXPECT_NEAR(onRoad(*points[0]).y, 1 - 0.1029025f, 1e-4);
    EXPECT_NEAR(onRoad(*points[1]).y, 1 - (0.1f + 0.5f * 14.5125f * 0.52f * 0.52f), 1e-3);
    EXPECT_EQ(points[0]->Parent(), &RoadManager::Instance().routeParent->Object()) << "settled, then moved";
}

TEST_F(BallFlights, ARampWorksOutItsFlightAndPlacesTheNotesOnIt) {
    // A ramp at 2500 ms whose row ends at 3510 ms: 0.505 s up, and as long down. It throws the ball up at
    // 16 * tan 20° = 5.8235 units a second, which from the 7th step, once the ramp's 2 units are behind it, drops by
    // 0.23 a step. Over 25 steps up it climbs 0.02 * (25 * 5.8235 - 0.23 * 171) = 2.1252, to 3.2252.
    Build("3¦2000\n1¦0¦2500¦3510¦0¦1201\n1¦0¦2710¦0¦0¦1101\n1¦0¦3310¦0¦0¦0¦1101\n2¦4000");
    const Rampway& ramp = *Placed(Road(1), "Ramp").at(0)->Get<Rampway>();
    const auto points = Placed(Road(1), "SoundPoint");
    ASSERT_EQ(points.size(), 2u);
    support::RunSeconds(1.2);

    // The ramp's own flight notes its height after the first step; the note that lies in the fall notes the top.
    EXPECT_NEAR(ramp.MaxHeight, 3.22516f, 1e-3);
    EXPECT_NEAR(ramp.FlyUpTime, 0.5f, 1e-4);
    // It falls back the 2.2252 above the ball's height on the road in 0.505 s.
    EXPECT_NEAR(ramp.FlyGravity, 2 * 2.22516f / (0.505f * 0.505f), 1e-3);

    // The note at 0.21 s into the flight is set in the 11th step: 1.1 + 0.02 * (11 * 5.8235 - 0.23 * 10).
    const auto onRoad = [](const SceneObject& point) {
        return Road(1).Object().InverseTransformPoint(point.Position());
    };
    EXPECT_NEAR(onRoad(*points[0]).y, 2.33517f, 1e-3);
    // The one at 0.81 s, in the 41st step, 0.32 s into the fall.
    EXPECT_NEAR(onRoad(*points[1]).y, 3.22516f - 0.5f * 17.4506f * 0.32f * 0.32f, 1e-3);
}

TEST_F(BallFlights, ARampThatEndsWhereItStartsThrowsNothing) {
    Build("3¦2000\n1¦0¦2500¦2500¦0¦1201\n2¦3000");
    const Rampway& ramp = *Placed(Road(1), "Ramp").at(0)->Get<Rampway>();
    support::RunSeconds(0.5);
    EXPECT_EQ(ramp.FlyGravity, 0);
    EXPECT_EQ(ramp.MaxHeight, 0);
}

}  // namespace
}  // namespace game::ball
