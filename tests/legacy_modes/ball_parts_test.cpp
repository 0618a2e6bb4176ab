#include "ball_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/effects/modify_color.hpp"
#include "legacy_modes/ball_runner/actions.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"
#include "legacy_modes/ball_runner/triggers.hpp"
#include "legacy_modes/ball_runner/wood.hpp"

namespace game::ball {
namespace {

TEST(BallColours, ANewThemeIsAnyOtherThanTheLast) {
    for (const int last : {0, 1, 2, 7}) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(ModifyColorManager::CalColorNoUse(last));
        std::set<int> expected{0, 1, 2};
        expected.erase(last);
        EXPECT_EQ(seen, expected) << last;
    }
}

TEST(BallColours, EachTargetTakesItsThemeAndAlphasCarryOver) {
    ModifyColorManager& manager = support::Build("ModifyColorManager: {}").Require<ModifyColorManager>();
    SceneObject& object = support::Build(R"(
ModifyColor:
  IsForFog: true
  gradient: {colors: ["#FF0000", "#00FF00"]}
  materials: [{color: "#FFFFFF", gloss: 0.1}, {color: "#FFFFFF", gloss: 0.2}, {color: "#FFFFFF", gloss: 0.3}]
  rendererColoPropertyName: [_Color, _Color, _Color]
  alphas: [255, 51, 255]
  useAlphas: [false, true, false]
)");
    support::RunFrames(1);
    ModifyColor& colour = object.Require<ModifyColor>();
    ASSERT_EQ(manager.ModifyColorList.size(), 1u);
    EXPECT_EQ(manager.FogModifyColor.Get(), &colour);

    manager.SetColor(1);
    EXPECT_EQ(manager.LastColorIndex(), 1);
    EXPECT_FLOAT_EQ(colour.materials[0]->GetColor().g, 1);
    EXPECT_FLOAT_EQ(colour.materials[0]->GetColor().a, 1);
    EXPECT_FLOAT_EQ(colour.materials[1]->GetColor().a, 0.2f);
    EXPECT_FLOAT_EQ(colour.materials[2]->GetColor().a, 0.2f) << "the alpha of the one before";

    // Two keys: a third theme leaves it as it was. The fog follows only in the one variant.
    RenderSettings::Current().fog = true;
    const Color fog = RenderSettings::Current().fogColor;
    manager.SetColor(2);
    EXPECT_FLOAT_EQ(colour.materials[0]->GetColor().g, 1);
    manager.SetColor(0);
    EXPECT_EQ(RenderSettings::Current().fogColor, fog);
    MyDataManager::SetChannel("122_xinchangjing");
    manager.SetColor(0);
    EXPECT_FLOAT_EQ(RenderSettings::Current().fogColor.r, 1);
}

TEST(ActorPreview, TheDelayedShowWaitsForTheActorThenColoursPlacesAndTurnsIt) {
    support::UseFixtures("preview");
    support::Build("ModifyColorManager: {}");
    support::Build(R"(ModifyColor: {IsForPlayer: true, gradient: {colors: ["#FF0000", "#00FF00"]}})");
    support::RunFrames(1);
    ActorData& row = *ActorDataManager::Instance().GetItem(PlayerMgr::ActorInUse());
    row.Model = "Painted";
    row.NeedReviewRotate = 1;

    GameManager::Instance().Start(GlobalFunc::DelayShowActorGo({1, 2, 3}));
    PlayerMgr& actors = PlayerMgr::Instance();
    actors.LoadPlayer(row.Id);
    EXPECT_FALSE(actors.CurrentPlayer) << "a model is read a frame later";
    support::RunFrames(3);
    ASSERT_TRUE(actors.CurrentPlayer);
    const SceneObject& actor = actors.CurrentPlayer->Object();
    EXPECT_EQ(actor.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(actor.LocalEuler().y, 210, 0.01f);
    EXPECT_EQ(actors.CurrentPlayer->ChangeColorMats[0]->GetColor(), Color(1, 0, 0, 1)) << "the first theme";

    row.NeedReviewRotate = 0;
    actors.DestroyPlayer();
    actors.LoadPlayer(row.Id);
    GameManager::Instance().Start(GlobalFunc::DelayShowActorGo({0, 0, 0}));
    EXPECT_EQ(actors.CurrentPlayer->Object().LocalEuler(), Vec3(0)) << "a row that does not ask stays unturned";
}

TEST(BallActions, AJumpBouncesOnlyWhileSwitchedOnAndAFlightFollowsTheAir) {
    SceneObject& ball = support::Build("PlayerJump: {heightMax: [0, 1, 0], speed: 2}");
    PlayerJump& jump = ball.Require<PlayerJump>();
    support::RunSeconds(0.5);
    EXPECT_EQ(ball.LocalPosition().y, 0);
    jump.SetCanAction(true);
    support::RunSeconds(0.25);
    EXPECT_NEAR(ball.LocalPosition().y, 0.5f, 0.04f);
    support::RunSeconds(0.5);
    EXPECT_NEAR(ball.LocalPosition().y, 0.5f, 0.08f) << "on its way down again";
    jump.SetCanAction(false);
    const float held = ball.LocalPosition().y;
    support::RunSeconds(0.3);
    EXPECT_EQ(ball.LocalPosition().y, held);

    // A clip that moves one unit a second at the flight's speed: twice as fast in the air.
    SceneObject& flyer = support::Build(R"(
PlayerFly: {animator: Wings}
children:
  - name: Wings
    Animator:
      animations:
        states: {Fly: {loop: true, linear: true, speed: FlySpeed, tracks: {.: {position: {0: [0, 0, 0], 4: [4, 0, 0]}}}}}
)");
    SceneObject& wings = flyer.Require("Wings");
    support::RunFrames(1);
    MessageBus::Send("PlayerInAir", true);
    MessageBus::Send("PlayerInAir", true);
    float x = wings.LocalPosition().x;
    support::RunSeconds(0.5);
    EXPECT_NEAR(wings.LocalPosition().x - x, 1, 0.05);
    MessageBus::Send("PlayerInAir", false);
    x = wings.LocalPosition().x;
    support::RunSeconds(0.5);
    EXPECT_NEAR(wings.LocalPosition().x - x, 0.5, 0.05);
}

TEST(BallActions, ASpinnerTurnsAtItsSpeedAndComesBackToItsBase) {
    Rotater& spin = support::Build("Rotater: {rotateSpeed: [90, 0, 0]}").Require<Rotater>();
    spin.AddRotateSpeed(2);
    EXPECT_EQ(spin.RotateSpeed(), Vec3(180, 0, 0));
    spin.ResetRotateSpeed(1);
    support::RunSeconds(1.1);
    EXPECT_NEAR(spin.RotateSpeed().x, 90, 1e-3);
    spin.Stop();
    EXPECT_EQ(spin.RotateSpeed(), Vec3(0));
}

TEST(BallTriggers, ACurveMarkerBendsTheWorldAStepFurtherForEachDirection) {
    Vec2& bend = RenderSettings::Current().bend;
    bend = {};
    SceneObject& first = support::Build("BoxCollider: {}\nCurvedStart: {}");
    first.Require<CurvedStart>().RoadDirectionList = {RoadDirection::Left, RoadDirection::Up, RoadDirection::None};
    SceneObject& second = support::Build("BoxCollider: {}\nCurvedStart: {}");
    second.Require<CurvedStart>().RoadDirectionList = {RoadDirection::Right, RoadDirection::Right, RoadDirection::Down};

    PlayerTriggerCurvedStart curve;
    curve.HandleEnter(first.Require<BoxCollider>());
    support::RunSeconds(4);
    EXPECT_LT(bend.x, 0) << "leftwards";
    EXPECT_GT(bend.x, -1);
    support::RunSeconds(4.1);
    EXPECT_NEAR(bend.x, -1, 1e-4);
    EXPECT_NEAR(bend.y, 2, 1e-4);

    // Each size counts on from where the last marker left it, and the newest tween alone drives it.
    curve.HandleEnter(second.Require<BoxCollider>());
    support::RunSeconds(8.1);
    EXPECT_NEAR(bend.x, 1, 1e-4);
    EXPECT_NEAR(bend.y, 0, 1e-4);
    bend = {};
}

TEST(BallObstacleParts, AShownTurntableLetsTheCameraComeCloseWithoutCuttingIntoIt) {
    Camera& camera = support::Build("Camera: {nearClip: 0.3}").Require<Camera>();
    const Handle<Camera> before = CameraMgr::Instance().MainCamera;
    CameraMgr::Instance().MainCamera = &camera;
    Turntable& turntable = support::Build("Turntable: {}").Require<Turntable>();
    turntable.SetActive(false);
    EXPECT_FALSE(turntable.Object().ActiveSelf());
    EXPECT_EQ(camera.nearClip, 0.3f);
    turntable.SetActive(true);
    EXPECT_TRUE(turntable.Object().ActiveSelf());
    EXPECT_EQ(camera.nearClip, 2);
    CameraMgr::Instance().MainCamera = before;
}

using BallCamera = BallFixture;

TEST_F(BallCamera, TheAnchorShiftsWithTheRoadCentreUnlessAShiftIsBlocked) {
    PlayerMgr& actors = PlayerMgr::Instance();
    actors.CreateGudingTmp();
    GudingTmp& anchor = *actors.GudingTmp;
    CameraMgr& camera = CameraMgr::Instance();
    camera.MoveLeftRightOffset(RoadCenter::Middle, RoadCenter::Right, 1.5f, false);
    EXPECT_EQ(anchor.m_localPosX, 1);
    camera.MoveLeftRightOffset(RoadCenter::Right, RoadCenter::Left, 0, false);
    EXPECT_EQ(anchor.m_localPosX, 1) << "blocked for 1.5 s";
    support::RunSeconds(1.6);
    camera.MoveLeftRightOffset(RoadCenter::Right, RoadCenter::MiddleRight, 0, false);
    EXPECT_EQ(anchor.m_localPosX, 0.5f);
}

TEST_F(BallCamera, AnAttachedBallTakesItsAnchorAlongAtItsHeight) {
    GameManager::Instance().IsInGame = true;
    SetTempo(120);
    PlayerMgr& actors = PlayerMgr::Instance();
    actors.LoadPlayer(PlayerMgr::ActorInUse());
    support::RunFrames(2);
    ASSERT_TRUE(actors.CurrentPlayer);
    EXPECT_EQ(actors.CurrentPlayer->Object().LocalScale(), Vec3(1)) << "a radius of 0.5";
    SceneObject& root = SceneObject::Create("Root");
    actors.CurrentPlayer->SetParent(root);
    GudingTmp& anchor = *actors.GudingTmp;
    EXPECT_EQ(anchor.Object().Parent(), &root);
    EXPECT_EQ(actors.CurrentPlayer->Roll(), 0);
    anchor.m_localPosX = 1;
    anchor.ChangePosition();
    EXPECT_EQ(anchor.Object().LocalPosition(), Vec3(1, 5, 0)) << "on a flat road, at the ball's height";
}

TEST(BallWood, TheLogFillsWithTimeAndMissesAndBreaksOnlyFromTheDangerBand) {
    GameManager::Instance().CurrentSongData()->BPM = 120;
    Wood& wood = support::Build("{Wood: {rotate: Log}, children: [{name: Log, Rotater: {}}]}").Require<Wood>();
    for (int second = 0; second < 20; ++second) wood.AddHpPerSecond(1);
    EXPECT_EQ(wood.HP(), 100);
    EXPECT_TRUE(wood.ShowHp());
    wood.ReduceHp(4);
    wood.AddHp(8);
    EXPECT_EQ(wood.HP(), 100) << "a miss at 96 fills it, and no further";

    wood.ReduceHp(70);
    EXPECT_EQ(wood.HP(), 30);
    wood.ReduceHp(50);
    EXPECT_EQ(wood.HP(), 0);
    EXPECT_FALSE(wood.Object().Require("Log").Get<Rotater>()->Enabled()) << "broken, having passed 50";
    support::RunSeconds(0.5);
    EXPECT_TRUE(wood.Object().Require("Log").Get<Rotater>()->Enabled()) << "and whole again";
    wood.AddHp(30);
    wood.ReduceHp(40);
    EXPECT_TRUE(wood.Object().Require("Log").Get<Rotater>()->Enabled()) << "from below the band it does not break";
}

using BallObstacles = BallFixture;

TEST_F(BallObstacles, LiftingBlocksLeaveTheLaneOfTheNoteBeforeFree) {
    Build("3¦2000\n1¦0¦2400¦0¦0¦1101¦1101\n1¦0¦2600¦0¦0¦0¦0¦1801\n2¦3000");
    const ObsMove& lift = *Placed(Road(1), "ObsMove").at(0)->Get<ObsMove>();
    ASSERT_TRUE(lift.m_passArr);
    EXPECT_EQ(lift.m_passArr, &lift.m_middleArr) << "the first lane with a note wins";
    ASSERT_EQ(lift.m_otherObsList.size(), 2u);
    for (const auto* lane : lift.m_otherObsList) {
        EXPECT_FALSE(lane->front()->CanMove);
        EXPECT_EQ(lane->front()->DelayTime, lane->back()->DelayTime);
        EXPECT_GE(lane->front()->DelayTime, 0.5f);
        EXPECT_LT(lane->front()->DelayTime, 1.5f);
    }
}

TEST_F(BallObstacles, EachFrontTriggerOpensTheNextSplitBox) {
    Build("3¦2000\n1¦0¦2500¦2700¦0¦0¦0¦1601\n2¦3000");
    DepartData& boxes = RoadManager::Instance().departData;
    ASSERT_EQ(boxes.m_departList.size(), 3u);
    for (int front = 0; front < 4; ++front) boxes.OnDepartFront();
    for (const Handle<Depart>& box : boxes.m_departList) EXPECT_TRUE(box->CanSplit());
    EXPECT_EQ(boxes.currentIndex, 3);
}

}  // namespace
}  // namespace game::ball
