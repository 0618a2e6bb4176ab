/*
 * Checks the rules of the road's obstacles and of the controller that meets them: stairs, saws,
 * scissors, moving stages, the magnet, and auto-play. Obstacles are built alone and read after a
 * known time, so positions follow from speed and distance. For the controller the clock component
 * is disabled and its timer set by hand, so a test chooses the moment at which a chart row is
 * read. Lanes are slots 0 to 4 and lie at x = slot - 2; chart times in milliseconds become z when
 * divided by 100.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hanging_chain.hpp"
#include "engine/physics/rigidbody.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/hair_runner/character.hpp"
#include "legacy_modes/hair_runner/hazards.hpp"
#include "legacy_modes/hair_runner/move_stage.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/power_ups.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"
#include "support/engine.hpp"

namespace game::hair {
namespace {

using namespace support;

TEST(Stairs, ClimbInStepsRunFlatAndComeDownToTheRoad) {
    SpawnItem& spawner =
        Build("{SpawnItem: {StaitContentOnRoadObj: Stairs}, children: [{name: Stairs}]}").Require<SpawnItem>();
    RunFrames();
    // Start times, segment types and the lane, with the two lists matched by position. The end
    // line shares time 1700 with the way down, because the descent itself decides where the stair
    // ends.
    spawner._fullStairDatasList = {{{1000, 1500, 1700, 1700}, {1501, 1503, 1505, 1502}, 3}};
    spawner.CreateStair();

    // Five steps up from z 10, two flat at 1.5, then down from 1.5 to 0.3, the end line and one block there.
    std::vector<float> heights;
    std::vector<float> zs;
    for (const Vec3& block : spawner._stairVe3) {
        // Lane 3 lies at x 1.
        EXPECT_EQ(block.x, 1);
        heights.push_back(block.y);
        zs.push_back(block.z);
    }
    const std::vector<float> expected{0, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.5f, 1.5f, 1.2f, 0.9f, 0.6f, 0.3f, 0};
    ASSERT_EQ(heights.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-4) << i;
    EXPECT_EQ(zs.front(), 10);
    // Blocks are 1 apart in z and 0.3 in height. The way down starts at 1700 ms, z 17, and needs
    // 1.5 / 0.3 = 5 steps, which puts the end at 22.
    EXPECT_EQ(zs[6], 16);
    EXPECT_EQ(zs.back(), 22) << "the block of the end line stands where the last step came down";

    // Blocks take the two materials in turn, from the second at each stair's start.
    EXPECT_EQ(spawner.StaitContentOnRoadObj->ChildCount(), static_cast<int>(expected.size()));
    ASSERT_EQ(spawner._allStairSectionPosZDataDic.at(3).size(), 1u);
    // Sections are filed by lane and span the whole stair, from its first block to the end line.
    EXPECT_EQ(spawner._allStairSectionPosZDataDic.at(3)[0].StartZ, 10);
    EXPECT_EQ(spawner._allStairSectionPosZDataDic.at(3)[0].EndZ, 22);

    // Until a lane has time spans too, nothing counts as on the stairs.
    EXPECT_FALSE(spawner.DudgeRoadShouldEmpty({1, 0, 13}));
    // The same stretch in milliseconds: z 10 to 22 is 1000 to 2200.
    spawner._allStairSectionDataDic[3] = {{1000, 2200}};
    EXPECT_TRUE(spawner.DudgeRoadShouldEmpty({1, 0, 13}));
    // The road already opens a little before the first block: 9.6 counts although the stair begins
    // at 10.
    EXPECT_TRUE(spawner.DudgeRoadShouldEmpty({1, 0, 9.6f}));
    EXPECT_FALSE(spawner.DudgeRoadShouldEmpty({0, 0, 13}));
    // This lookup goes by z alone: x 0 is the middle lane, yet the answer is the lane of the stair
    // at z 13.
    EXPECT_EQ(spawner.DudgeCurrentPosZLineIndex({0, 0, 13}), "3");
    EXPECT_TRUE(spawner.DudgeHairOnStair(3, 1500));
    // The end of a span is exclusive.
    EXPECT_FALSE(spawner.DudgeHairOnStair(3, 2200));

    EXPECT_NEAR(spawner.GetStairCurrentY(3, 13), 0.9f, 1e-4);
    // 1300 ms is z 13, three steps up at 0.9. Hair floats 1.2 above the step, while double hair
    // sits on it. Lane 2 has no stair, so its hair gets the road height of 0.4.
    EXPECT_NEAR(spawner.GetHairPositionYOnStair(3, 1300), 0.9f + 1.2f, 1e-4);
    EXPECT_NEAR(spawner.GetHairPositionYOnStair(2, 1300), 0.4f, 1e-4);
    EXPECT_NEAR(spawner.GetDoubleHairPositionYOnStair(3, 1300), 0.9f, 1e-4);
    // GetItemPos picks between those two heights by item type.
    EXPECT_NEAR(spawner.GetItemPos(3, 1300, EItemType::None).y, 2.1f, 1e-4);
    EXPECT_NEAR(spawner.GetItemPos(3, 1300, EItemType::DoubleHair).y, 0.9f, 1e-4);
}

TEST(Stairs, ASegmentOfNoLengthLaysNothingAndChartRowsAreFiledByLane) {
    SpawnItem& spawner = Build("SpawnItem: {}").Require<SpawnItem>();
    RunFrames();
    // Start and end are equal, so there is no room for a single block.
    spawner.CreateStair({0, 0, 5}, 1000, 1000, EItemType::UpStair);
    EXPECT_TRUE(spawner._stairVe3.empty());

    NoteData row;
    row.StartTime = 500;
    // Slots holding 0 make no entry, so just slots 1 and 4 are filed, each with the start time of
    // the row.
    row.Stair = "0,1501,0,0,1505";
    spawner.SetStairData(row);
    ASSERT_EQ(spawner._stairDataDic.size(), 2u);
    EXPECT_EQ(spawner._stairDataDic.at(1)[0].StairType, 1501);
    EXPECT_EQ(spawner._stairDataDic.at(4)[0].StartTime, 500);
}

TEST(Saws, TurnTheSameEachFrameAndSlideForTheStoredTimeOrTheirOwn) {
    // Half a second in: at the end of a stored half second each way, or a sixth of the way on its own 3 s.
    for (const auto& [stored, x] : {std::pair{0.5f, 2.0f}, std::pair{-1.0f, 1.0f / 3}}) {
        // Stored before the saw is built, so that it starts with this value. A negative one makes
        // the saw use its own _duration: 0.5 / 3 of the distance 2 is 1/3.
        MyDataManager::SawMoveSpeed.Set(stored);
        SceneObject& saw = Build(R"(
SawAni: {_saw: Slide, _rotateSaw: Blade, _needMoveSaw: true, _targetDistance: 2, _duration: 3, _ratateRate: 2, _rotateType: Z}
children: [{name: Slide}, {name: Blade}]
)");
        RunFrames(30);
        // The turn is counted in frames, not seconds: 30 frames of 2 degrees.
        EXPECT_NEAR(saw.Require("Blade").LocalEuler().z, 60, 0.01);
        EXPECT_NEAR(saw.Require("Slide").LocalPosition().x, x, 0.05) << stored;
    }
    // Stored data outlives the saw, so it is left at the value that lets saws use their own time.
    MyDataManager::SawMoveSpeed.Set(-1);
}

TEST(Scissors, SweepAcrossTheirLanesAndComeBack) {
    SceneObject& scissors = Build("{position: [1, 0, 0], ScissorControl: {ScissorType: ThreeTrackScissor}}");
    RunFrames();
    scissors.Require<ScissorControl>().Init();
    float leftmost = 1;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        RunFrames();
        leftmost = std::min(leftmost, scissors.LocalPosition().x);
        // Frame 200, about 3.3 s in, falls in the wait at the far side, between the sweep out and
        // the one back.
        if (frame == 60 * 3 + 20) {
            EXPECT_NEAR(scissors.LocalEuler().y, 180, 0.01) << "turned about, waiting";
        }
    }
    // From x 1 the sweep covers three lanes, to -1 and slightly beyond, but by less than 0.1.
    EXPECT_LT(leftmost, -1);
    EXPECT_GT(leftmost, -1.1f);
    EXPECT_GT(scissors.LocalPosition().x, 0) << "on its way back";
}

TEST(MovingStages, SlideBetweenTheEdgesOfTheRoadAndPauseAtEach) {
    SceneObject& stage = Build("{position: [-2, 0, 0], MoveStageController: {}}");
    // With width 2 the far edge is 3 - 2 = 1. From -2 that is 3 units, or 2 s of travel.
    stage.Require<MoveStageController>().Init(2);
    RunSeconds(2);
    EXPECT_NEAR(stage.Position().x, 1, 1e-4) << "3 - width, after 2 s at 1.5 a second";
    // After 0.15 s at the edge it still waits, and after 0.35 s it is on its way back, so the
    // pause ends between the two.
    RunSeconds(0.15);
    EXPECT_NEAR(stage.Position().x, 1, 1e-4);
    RunSeconds(0.2);
    EXPECT_LT(stage.Position().x, 1);
}

TEST(Magnet, APickUpJustAheadFliesToHerHeadAndShrinks) {
    SceneObject& runner = Build(
        "{PlayerController: {}, children: [{name: FemalePlayer, children: [{name: HeadPoint, position: [0, 2, 0]}]}]}");
    SceneObject& item = Build("{position: [1, 1, 0.1], ItemMove: {}}");
    RunFrames();
    GameManager::Instance().SetIsMagnet(true);
    RunFrames(3);
    // The size reaches 0.55 and must stay there: the second check would catch an item that went on
    // shrinking.
    EXPECT_NEAR(item.LocalScale().x, 0.55f, 1e-4);
    RunFrames(3);
    EXPECT_NEAR(item.LocalScale().x, 0.55f, 1e-4);
    EXPECT_LT(glm::length(item.Position() - runner.Require("FemalePlayer/HeadPoint").Position()), 0.1f);
    // The magnet flag sits in GameManager and would otherwise stay on after this item.
    GameManager::Instance().SetIsMagnet(false);
}

/// The controller's own rules: angles, lane digits, states and auto-play.
class Controller : public testing::Test {
protected:
    void SetUp() override {
        // Disabled, so that GameTimer moves only when a test sets it.
        clock = &Build("GameController: {enabled: false}").Require<GameController>();
        runner = &Build(R"(
PlayerController: {hairPlaneCollider: Plane}
Character: {}
children:
  - {name: Plane, ChainPlane: {}}
  - name: FemalePlayer
    Animator: {animations: HairRunner/Clips}
    children: [{name: HeadPoint}, {name: Seat}]
)");
        RunFrames();
    }

    PlayerController& Runner() { return runner->Require<PlayerController>(); }

    // Plays one chart row through auto-play and returns the x she ends at. The controller keeps
    // its reading index between calls, so the row is appended to the earlier ones and starts a
    // second after the last.
    float XAfterAutoRun(const std::string& line, bool magnet = false) {
        // Each case is the next row of one chart.
        auto row = std::make_shared<NoteData>();
        row->StartTime = 1000.0f * static_cast<float>(rows.size() + 1);
        row->Line = line;
        rows.push_back(row);
        Runner().SetNotes(rows);
        Runner().AutoRunMagnet = magnet;
        // Back to the middle, so that the result depends on this row and not on the case before.
        Runner().GetControllerPlayer()->SetLocalPosition({});
        // Exactly half a second ahead, the first moment at which the row is taken: the first row
        // starts at 1000 ms and is read at 0.5.
        clock->GameTimer = row->StartTime / 1000 - 0.5;
        Runner().AutoRun(PlayerController::EPlayerState::Run);
        RunSeconds(0.4);
        return Runner().GetControllerPlayer()->LocalPosition().x;
    }

    GameController* clock = nullptr;
    SceneObject* runner = nullptr;
    std::vector<std::shared_ptr<NoteData>> rows;
};

TEST_F(Controller, ReadsAnglesAndLaneDigits) {
    // Angles above 180 become negative, while 180 itself stays positive.
    EXPECT_EQ(PlayerController::CheckAngle(270), -90);
    EXPECT_EQ(PlayerController::CheckAngle(180), 180);
    // The digits come back sorted and without repeats; letters and the 9 are dropped.
    EXPECT_EQ(PlayerController::GetIntArrayByString("4,0,4"), (std::vector{0, 4}));
    EXPECT_EQ(PlayerController::GetIntArrayByString("x9 3"), (std::vector{3}));
}

TEST_F(Controller, AutoPlayTakesARowHalfASecondAheadAndNoSooner) {
    auto row = std::make_shared<NoteData>();
    row->StartTime = 1500;
    row->Line = "0,0,0,1101,0";
    Runner().SetNotes({row});
    // The row at 1.5 s becomes due at 1.0 s, and that moment itself counts. One millisecond
    // earlier the index must not move.
    clock->GameTimer = 0.999;
    Runner().AutoRun(PlayerController::EPlayerState::Run);
    EXPECT_EQ(Runner().CurrentReadIndex(), 0);
    clock->GameTimer = 1.0;
    Runner().AutoRun(PlayerController::EPlayerState::Run);
    EXPECT_EQ(Runner().CurrentReadIndex(), 1);
}

TEST_F(Controller, AutoPlayGoesForMagnetsThenHairAndDodgesUnderTheMagnet) {
    // Hair is in slot 1 and the magnet in slot 3, so x 1 means the magnet and -1 would mean the
    // hair.
    EXPECT_NEAR(XAfterAutoRun("0,1101,0,1401,0"), 1, 1e-3) << "the magnet wins";
    EXPECT_NEAR(XAfterAutoRun("1401,0,0,0,0"), 0, 1e-3) << "a magnet in slot 0 is ignored";
    EXPECT_NEAR(XAfterAutoRun("1101,0,0,0,0"), -2, 1e-3) << "hair in slot 0 is taken";
    // With the magnet on, hair comes to her by itself, so the row is read for saws to avoid
    // instead.
    EXPECT_NEAR(XAfterAutoRun("0,0,1201,0,0", true), 1, 1e-3) << "beside a saw in the middle";
    EXPECT_NEAR(XAfterAutoRun("1201,0,0,0,0", true), 0, 1e-3) << "the middle beside any other saw";
    EXPECT_NEAR(XAfterAutoRun("0,1202,0,0,0", true), 1, 1e-3) << "a half saw in slot 1 sends her to slot 3";
}

TEST_F(Controller, StatesSwitchTheBodyHairAndClock) {
    const Animator& body = Runner().GetControllerPlayer()->Require<Animator>();
    const ChainPlane& plane = runner->Require("Plane").Require<ChainPlane>();
    Runner().SetPlayerState(PlayerController::EPlayerState::Run);
    RunFrames();
    EXPECT_EQ(body.State(), "Run");
    Runner().SetPlayerState(PlayerController::EPlayerState::Swing);
    // The animator changes state during a frame, so one has to run before its state is read.
    RunFrames();
    EXPECT_EQ(body.State(), "Swing");
    // The plane that holds the hair is off during a swing and must come back with the run.
    EXPECT_FALSE(plane.Enabled());
    Runner().SetPlayerState(PlayerController::EPlayerState::Run);
    RunFrames();
    EXPECT_EQ(body.State(), "Run") << "leaving the swing clears its flag";
    EXPECT_TRUE(plane.Enabled());

    clock->IsPlay = true;
    Runner().SetPlayerState(PlayerController::EPlayerState::Fall);
    // The clock stops within the call itself, with no frame in between, whereas the drop to y -3
    // takes time.
    EXPECT_FALSE(clock->IsPlay);
    EXPECT_EQ(Runner().Causeofdeath, PlayerController::ECauseofdeath::Fall);
    RunSeconds(0.6);
    EXPECT_NEAR(runner->Position().y, -3, 1e-3);
}

TEST(RunnerBody, AKinematicBodyStopsFallingAndFallsAgainWhenLetGo) {
    SceneObject& runner =
        Build("{PlayerController: {}, children: [{name: FemalePlayer, Rigidbody: {useGravity: true}}]}");
    RunFrames();
    PlayerController& controller = runner.Require<PlayerController>();
    const Rigidbody& body = *controller.GetPlayerRigibody();
    controller.SetKinematic(true);
    // The repeat matters: if it took the gravity already switched off for the body's own setting,
    // letting go would leave her floating.
    controller.SetKinematic(true);
    EXPECT_FALSE(body.useGravity);
    controller.SetKinematic(false);
    EXPECT_TRUE(body.useGravity);
}

TEST_F(Controller, ASawCutsTheHairItMeetsAndOnlyABareHeadEndsTheRun) {
    // The fixture has no DynamicHair, so adding hair leaves the length at 0 and the very first saw
    // meets a bare head.
    runner->Require<Character>().ExecuteAddHair(1);
    int bareHeads = 0;
    Owner owner;
    SawColldierDecide::MetBareHead.Connect(owner, [&] { ++bareHeads; });
    SceneObject& body = *Runner().GetControllerPlayer();
    // The body gets the tag, rigidbody and collider of a player here, as the fixture builds her
    // without them.
    body.SetTag("Player");
    body.Add<Rigidbody>();
    body.Add<CapsuleCollider>();
    SceneObject& saw = Instantiate("Item/Gear");
    saw.SetLocalPosition({0, 0, 5});
    RunFrames();
    // She is moved onto the saw after a frame apart from it, so that the contact begins now.
    body.SetLocalPosition({0, 0, 5});
    RunFrames();
    EXPECT_EQ(bareHeads, 1) << "with no chain of hair she has nothing to lose";
}

}  // namespace
}  // namespace game::hair
