/*
 * Short text charts are turned into ball-runner roads here, and the resulting objects and lists
 * are checked. Build takes a chart, with its cells split by ¦, and fills the RoadManager and
 * GameManager singletons; the tests then take roads by index through Road and find pieces by name
 * through Placed. A row of kind 3 opens a road, 2 closes it and 1 carries notes, with times in
 * milliseconds. Because the managers are shared, the test that builds twice calls Clear in
 * between. Two tests bypass Build: one drives a road generator directly, the other calls the lane
 * arithmetic alone.
 */
#include "ball_fixture.hpp"
#include "engine/physics/collider.hpp"
#include "framework/tables/table_parser.hpp"
#include "legacy_modes/ball_runner/ball_units.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/road_gen.hpp"

namespace game::ball {
namespace {

using BallLevel = BallFixture;

TEST_F(BallLevel, AChartBecomesTheIntroRoadThenItsOwnRoadsWithTheClosingRampAndTurntable) {
    // A road from 2000 to 3000 ms with one note row at 2500. The intro is not in the chart: the
    // builder puts it in front, so the chart's own road becomes number 2.
    Build("3¦2000\n1¦0¦2500¦0¦0¦1101\n2¦3000");

    ASSERT_EQ(RoadManager::Instance().Roads.size(), 2u);
    const IRoad& intro = Road(0);
    const IRoad& song = Road(1);
    EXPECT_EQ(intro.Number, 1);
    EXPECT_EQ(song.Number, 2);
    EXPECT_EQ(intro.NextRoad.Get(), &song);
    EXPECT_EQ(song.LastRoad.Get(), &intro);
    EXPECT_EQ(song.NextRoad.Get(), nullptr);

    // At 120 beats a minute a millisecond is 0.016 units. The intro runs from 6 units before zero to 1200 ms.
    EXPECT_EQ(intro.Object().LocalPosition(), Vec3(0, 0, 0));
    // Blocks stand one unit apart from -6 to 18, which makes 25. The intro ends at 1200 * 0.016 =
    // 19.2, where the start ramp below is expected.
    ASSERT_EQ(intro.RoadBlockGos.size(), 25u);
    EXPECT_EQ(intro.RoadBlockGos.front()->LocalPosition().z, -6);
    EXPECT_EQ(song.Object().LocalPosition(), Vec3(0, -8, 0));
    // 2000 ms is 32 units and 3000 ms is 48, so the blocks stand at 32 to 47 and none at 48
    // itself.
    ASSERT_EQ(song.RoadBlockGos.size(), 16u);
    EXPECT_EQ(song.RoadBlockGos.front()->LocalPosition().z, 32);
    EXPECT_EQ(song.RoadBlockGos.back()->LocalPosition().z, 47);

    const auto rampStart = Placed(intro, "RampFullStart");
    ASSERT_EQ(rampStart.size(), 1u);
    EXPECT_NEAR(rampStart[0]->LocalPosition().z, 19.2f, 1e-4);
    EXPECT_NEAR(rampStart[0]->LocalPosition().y, 0.01f, 1e-6);
    EXPECT_EQ(rampStart[0]->Get<Rampway>()->RampType, ObstacleType::RampFullStart);

    const auto rampFull = Placed(song, "RampFull");
    const auto turntable = Placed(song, "Turntable");
    ASSERT_EQ(rampFull.size(), 1u);
    ASSERT_EQ(turntable.size(), 1u);
    // Both closing pieces lie past the last block at 47: the ramp just beyond the road's end at
    // 48, the turntable where 5900 ms would be.
    EXPECT_NEAR(rampFull[0]->LocalPosition().z, 48.08f, 1e-3);
    EXPECT_NEAR(turntable[0]->LocalPosition().z, 94.4f, 1e-3);
    EXPECT_NEAR(turntable[0]->LocalPosition().y, 4.7f, 1e-6);
    EXPECT_EQ(RoadManager::Instance().LastRampway.Get(), rampFull[0]->Get<Rampway>());

    const auto ends = Placed(song, "RoadEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->Get<RoadEnd>()->Road.Get(), &song);
    // The end marker hangs under the route parent and not under its road, so its position has to
    // include the road's own drop of 8 besides the z of the last block.
    EXPECT_EQ(ends[0]->Parent(), &RoadManager::Instance().routeParent->Object());
    EXPECT_EQ(ends[0]->LocalPosition(), Vec3(0, -8, 47));

    // The fall trigger lies under the road's blocks, the first road's from 6 units before zero.
    const auto* introFall = Placed(intro, "RoadFall").at(0)->Get<BoxCollider>();
    // A size of 25 round 6.5 spans -6 to 19. The second road's trigger is itself moved to 32, so
    // its centre is just half the length of its 16 blocks.
    EXPECT_EQ(introFall->Centre().z, 6.5f);
    EXPECT_EQ(introFall->Size().z, 25);
    const SceneObject& songFall = *Placed(song, "RoadFall").at(0);
    EXPECT_EQ(songFall.LocalPosition(), Vec3(0, -2.9f, 32));
    EXPECT_EQ(songFall.Get<BoxCollider>()->Centre().z, 8);

    // The same moment in two units: milliseconds in the road manager, seconds in the game manager.
    EXPECT_EQ(RoadManager::Instance().EndNoteTime, 3000);
    EXPECT_FLOAT_EQ(GameManager::Instance().EndNoteTime, 3);
    EXPECT_TRUE(GameManager::Instance().HasEndTurnTable);
    EXPECT_TRUE(RoadManager::Instance().GenerateComplete);
    EXPECT_NEAR(RoadManager::Instance().MapParent->LocalEuler().x, 20, 1e-3);
    EXPECT_EQ(RoadManager::Instance().SoundPointRingDataLink.size(), 1u);
    EXPECT_EQ(RoadManager::Instance().AllRingDataLink.size(), 8u);
}

TEST_F(BallLevel, RowsAfterARoadEndAreInTheAirUntilTheNextRoadStarts) {
    // By index, rows 0 to 2 are the intro, 3 opens a road and 4 closes it. Rows 5 and 6 are then
    // in the air, the second closing row at 3400 included. Row 7 opens the next road and 8 closes
    // it, which leaves the ramp and turntable at 9 and 10 in the air. A row that closes an open
    // road still counts as on it.
    Build("3¦2000\n2¦3000\n1¦0¦3200\n2¦3400\n3¦4000\n2¦5000");
    const Rows<RingData>& rows = RoadManager::Instance().RingDatas;
    std::string air;
    for (const auto& row : rows) air += row->IsInAir ? 'A' : '.';
    // The intro, then the chart's rows, then the closing ramp, turntable and the two records that build nothing.
    EXPECT_EQ(air, ".....AA..AA..");
    EXPECT_EQ(RoadManager::Instance().Roads.size(), 3u);
    // The neighbour links run across the edge of a road: the closing row points on to the airborne
    // row behind it.
    EXPECT_EQ(rows[4]->LastRingData.lock(), rows[3]);
    EXPECT_EQ(rows[4]->NextRingData.lock(), rows[5]);
}

TEST_F(BallLevel, AChartWithoutRowsBuildsNothing) {
    support::LogCapture log;
    Build("");
    EXPECT_FALSE(RoadManager::Instance().GenerateComplete);
    // Not even the intro is built, although it comes from no row of the chart.
    EXPECT_TRUE(RoadManager::Instance().Roads.empty());
}

TEST_F(BallLevel, AChartWithABadCellBuildsNothingAndIsLogged) {
    const support::LogCapture log;
    // The third cell is the row's time. The opening row before it is well formed, yet it must not
    // leave a road behind.
    Build("3¦1200\n1¦0¦soon");
    EXPECT_FALSE(RoadManager::Instance().GenerateComplete);
    EXPECT_TRUE(RoadManager::Instance().Roads.empty());
    EXPECT_TRUE(log.Contains("Get=soon"));
}

TEST_F(BallLevel, ASecondBuildStartsFromEmptyLists) {
    Build("3¦2000\n1¦0¦2500¦0¦1101\n2¦3000");
    RoadManager::Instance().Clear();
    // The note moves from 2500 to 2600 ms, so a row left over from the first build would show up
    // both in the count and as the wrong front entry.
    Build("3¦2000\n1¦0¦2600¦0¦0¦1101\n2¦3000");
    const RoadManager& manager = RoadManager::Instance();
    ASSERT_EQ(manager.SoundPointRingDataLink.size(), 1u);
    EXPECT_EQ(manager.SoundPointRingDataLink.front()->StartTime, 2600);
    EXPECT_EQ(manager.AllRingDataLink.size(), 8u);
    EXPECT_EQ(GameManager::Instance().FixesdUpdateActionList.size(), 2u) << "the two ramps' own flights";
}

TEST_F(BallLevel, AFallGeneratorThatCannotSizeItsTriggerSaysSo) {
    // Times turn into units through the tempo, so it is set by hand where a generator runs without
    // Build.
    SetTempo(120);
    // With no opening row the road runs from zero to 3000 ms, which gives the 48 blocks counted at
    // the end.
    NormalRoadGen gen(TableParser::ParseValue<RingData>(BallChart("1¦0¦2500¦0¦0¦1101\n2¦3000")),
                      SceneObject::Create("route"));
    gen.Number = 2;
    // It places the same trigger, but as a generator of no particular kind.
    gen.m_obstacleGen[typeid(RoadFallGen)] = std::make_unique<FixedHeightGen<ObstacleType::RoadFall, -290>>();
    const support::LogCapture log;
    // The replacement is stored under the key of RoadFallGen but is not of that type. The trigger
    // is therefore still placed and tied to its road; what fails is fitting its length to the
    // blocks.
    gen.Generate();

    EXPECT_TRUE(log.Contains("RoadFallGen 生成错误"));
    const SceneObject& fall = *Placed(*gen.Road, "RoadFall").at(0);
    EXPECT_EQ(fall.Get<RoadFall>()->Road.Get(), gen.Road.Get());
    EXPECT_EQ(fall.Get<BoxCollider>()->Size().z, 1) << "as the template has it";
    EXPECT_EQ(gen.Road->RoadBlockGos.size(), 48u);
}

TEST(BallLaneCut, TheRoadIsCentredOnTheLanesThatAreLeft) {
    // Flags run from the left lane to the right. Losing the right lane moves the centre to
    // MiddleLeft with two lanes, and losing the left one mirrors that. The middle lane alone
    // counts like the right one, and with all three gone the count is 0 while the centre still
    // gets a value.
    const struct {
        LaneSet removed;
        RoadCenter centre;
        int count;
    } cases[] = {
        {{false, true, false}, RoadCenter::MiddleLeft, 2}, {{false, true, true}, RoadCenter::Left, 1},
        {{true, true, true}, RoadCenter::MiddleRight, 0},  {{true, false, false}, RoadCenter::MiddleRight, 2},
        {{false, false, true}, RoadCenter::MiddleLeft, 2},
    };
    for (const auto& [removed, centre, count] : cases) {
        RoadCenter actualCentre = RoadCenter::Middle;
        int actualCount = kLaneCount;
        CentreAfterRemoval(removed, actualCentre, actualCount);
        EXPECT_EQ(actualCentre, centre) << removed[0] << removed[1] << removed[2];
        EXPECT_EQ(actualCount, count);
    }
}

TEST_F(BallLevel, ALaneCutCarriesOverTheBlocksUpToTheNextCut) {
    // Units 40 and 44: the right lane is cut on both rows, and the left one too on the later, and so in between.
    Build("3¦2000\n1¦0¦2500¦0¦0¦0¦9999\n1¦0¦2750¦0¦9999¦0¦9999\n2¦3000");
    const IRoad& road = Road(1);
    std::string lanes;
    for (const Handle<SceneObject>& block : road.RoadBlockGos) {
        const NormalRoadBlock& pieces = *block->Get<NormalRoadBlock>();
        for (const auto& piece : pieces.m_blockArr) lanes += piece->ActiveSelf() ? '#' : '_';
        lanes += ' ';
    }
    // The first block is unit 32, so the ninth is unit 40 and has lost its right lane. Units 41 to
    // 44 show the later row's pattern, as the stretch between two cuts takes the shape of the
    // second. From 45 on the road is whole again.
    EXPECT_EQ(lanes, "### ### ### ### ### ### ### ### ##_ _#_ _#_ _#_ _#_ ### ### ### ");
    // These match the first cut, which leaves two lanes, and not the later one, which leaves a
    // single lane.
    EXPECT_EQ(road.roadCenter, RoadCenter::MiddleLeft);
    EXPECT_EQ(road.RoadCnt, 2);
}

TEST_F(BallLevel, RowCodesPlaceSplitBoxesHammersAndLeanTheRoad) {
    // 2500 to 2625 ms is two units; a hammer row shorter than a unit still places its head.
    Build("3¦2000\n1¦0¦2500¦2625¦0¦0¦0¦1601\n1¦0¦2700¦2750¦0¦0¦0¦1701¦lean_right\n1¦0¦2800¦2810¦1601\n2¦3000");
    const IRoad& road = Road(1);
    const auto boxes = Placed(road, "Depart");
    const auto fronts = Placed(road, "DepartFront");
    // The first row covers units 40 and 41 and gives a box for each. The third row has the same
    // code in a lane cell instead of the eighth cell, and adds none.
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_NEAR(boxes[1]->LocalPosition().z, 41, 1e-4);
    // The front piece stands 12.5 units before its box and the end piece 6.5 before the last box.
    EXPECT_NEAR(fronts[0]->LocalPosition().z, 40 - 12.5f, 1e-4);
    ASSERT_EQ(Placed(road, "DepartEnd").size(), 1u);
    EXPECT_NEAR(Placed(road, "DepartEnd")[0]->LocalPosition().z, 41 - 6.5f, 1e-4);
    EXPECT_EQ(RoadManager::Instance().departData.m_departList.size(), 2u);

    ASSERT_EQ(Placed(road, "HamA").size(), 1u);
    // 50 ms is 0.8 units, too short for a single HamB piece.
    EXPECT_EQ(Placed(road, "HamA")[0]->Get<HamA>()->HamBCount(), 0);
    EXPECT_TRUE(Placed(road, "HamB").empty());
    EXPECT_EQ(road.Angle, -10);
    // The same lean twice: -10 degrees is read back from the object as 350.
    EXPECT_NEAR(road.Object().LocalEuler().z, 350, 1e-3);
}

TEST_F(BallLevel, ALongHammerRowWidensItsHeadForward) {
    // 438 ms is 7.008 units, which gives seven whole pieces.
    Build("3¦2000\n1¦0¦2500¦2938¦0¦0¦0¦1701\n2¦3000");
    const auto hammers = Placed(Road(1), "HamB");
    ASSERT_EQ(hammers.size(), 7u);
    const SceneObject& head = *Placed(Road(1), "HamA").at(0);
    EXPECT_EQ(head.Get<HamA>()->HamBCount(), 7);
    const BoxCollider& box = *head.Get<BoxCollider>();
    // A centre at minus half the length keeps one face of the box at the head, so it spans -7 to
    // 0.
    EXPECT_EQ(box.Size().z, 7);
    EXPECT_EQ(box.Centre().z, -3.5f);
}

TEST_F(BallLevel, EarlyNotesGetAnArrowForANewPlayer) {
    // The limit is exclusive: the note at 14999 ms gets the arrow and the one at 15000 does not,
    // while both count towards the diamonds.
    Build("3¦14000\n1¦0¦14999¦0¦0¦1101\n1¦0¦15000¦0¦0¦0¦1101\n2¦16000");
    EXPECT_EQ(Placed(Road(1), "TutorialArrow").size(), 1u);
    EXPECT_EQ(GameManager::Instance().DiamondTotalThisSong, 2);
}

}  // namespace
}  // namespace game::ball
