/*
 * Checks the parts of the ball runner one by one: theme colours, player actions, triggers,
 * obstacles, camera, light strip and the log with its HP. Smaller tests build an object from a
 * text description, run some frames and read its state. Those on BallFixture can build a level
 * from a chart first, and a rolling ball comes from StartBall. Managers such as GameManager,
 * PlayerMgr and CameraMgr are shared between tests, so several tests put back what they changed.
 */
#include <tuple>

#include "ball_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/effects/modify_color.hpp"
#include "gameplay/run/run_hud.hpp"
#include "legacy_modes/ball_runner/actions.hpp"
#include "legacy_modes/ball_runner/ball_units.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"
#include "legacy_modes/ball_runner/triggers.hpp"
#include "legacy_modes/ball_runner/wood.hpp"
#include "ui/effects/resource_track_mover_manager.hpp"

namespace game::ball {
namespace {

/// The ball of a run, dropped onto the level built last and set rolling there.
Player& StartBall() {
    GameManager::Instance().IsInGame = true;
    PlayerMgr& actors = PlayerMgr::Instance();
    actors.LoadPlayer(PlayerMgr::ActorInUse());
    // CurrentPlayer is not there yet when LoadPlayer first returns, because the model is read a
    // frame later. Dereferencing it without these frames could hit an empty handle.
    support::RunFrames(2);
    Player& ball = *actors.CurrentPlayer;
    ball.StartGame();
    // This is EXPECT and not ASSERT because a failed ASSERT returns without a value, and this
    // function has to return the ball.
    EXPECT_TRUE(support::RunUntil([&] { return ball.CanMove(); }, 3));
    return ball;
}

/// A HUD that shows the HP panel when told to, and notes the HP it is given.
struct HpHud final : RunHud {
    bool IsShowHp() const override { return showHp; }
    void SetHp(int hp) override { hps.push_back(hp); }

    bool showHp = false;
    std::vector<int> hps;
};

HpHud& InstallHpHud() {
    auto hud = std::make_unique<HpHud>();
    // The reference is taken before the move, since the pointer is null afterwards. The object
    // stays where it is on the heap, so the reference holds for as long as RunHud keeps this HUD.
    HpHud& installed = *hud;
    RunHud::Install(std::move(hud));
    return installed;
}

TEST(BallColours, ANewThemeIsAnyOtherThanTheLast) {
    // 7 is none of the three themes, so nothing is ruled out and 0, 1 and 2 must all turn up. With
    // 200 draws a theme that can come up is practically certain to be seen.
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
    // The lists run in parallel, one entry for each material. Only the second uses its alpha, 51 /
    // 255 = 0.2. The first gets 1, and the third, which does not use its own 255, ends up with the
    // 0.2 set just before it.
    SceneObject& object = support::Build(R"(
ModifyColor:
  IsForFog: true
  gradient: {colors: ["#FF0000", "#00FF00"]}
  materials: [{color: "#FFFFFF", gloss: 0.1}, {color: "#FFFFFF", gloss: 0.2}, {color: "#FFFFFF", gloss: 0.3}]
  rendererColoPropertyName: [_Color, _Color, _Color]
  alphas: [255, 51, 255]
  useAlphas: [false, true, false]
)");
    // The frame gives the colour time to enter the manager's list, which has to hold it before
    // SetColor is called.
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
    // Theme 0 is red, so the fog would change here if it followed. It must do so only after the
    // channel is switched below.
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
    // The row is a reference into the actor table, so the model and the turn are changed in the
    // table itself, before LoadPlayer is given the row's id.
    ActorData& row = *ActorDataManager::Instance().GetItem(PlayerMgr::ActorInUse());
    row.Model = "Painted";
    row.NeedReviewRotate = 1;

    // The show is started before there is an actor at all, so it has to keep waiting across frames
    // until CurrentPlayer is filled.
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
    // Unlike after the first load, no frame runs before the player is used, so it has to be there
    // as soon as LoadPlayer returns.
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
    // At speed 2 the ball rises 2 * 0.25 = 0.5. After another 0.5 s it has covered 1.5 in all: 1
    // up to heightMax and 0.5 back down, which is 0.5 again.
    support::RunSeconds(0.25);
    EXPECT_NEAR(ball.LocalPosition().y, 0.5f, 0.04f);
    support::RunSeconds(0.5);
    EXPECT_NEAR(ball.LocalPosition().y, 0.5f, 0.08f) << "on its way down again";
    // Switching off holds the ball at the height it has reached and does not drop it back to the
    // ground.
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
    // The message is sent twice on purpose: the speed must be set to double, not doubled again. In
    // 0.5 s the wings move 1 unit at twice the speed, where four times would give 2.
    MessageBus::Send("PlayerInAir", true);
    float x = wings.LocalPosition().x;
    support::RunSeconds(0.5);
    EXPECT_NEAR(wings.LocalPosition().x - x, 1, 0.05);
    MessageBus::Send("PlayerInAir", false);
    x = wings.LocalPosition().x;
    support::RunSeconds(0.5);
    EXPECT_NEAR(wings.LocalPosition().x - x, 0.5, 0.05);
}

TEST(BallActions, ABallLooksFlatOnlyInARunAndAStillJumpStaysDown) {
    for (const auto& [inGame, offset] : {std::pair{false, 0.8f}, std::pair{true, 0.0f}}) {
        GameManager::Instance().IsInGame = inGame;
        SceneObject& ball = support::Build(R"(
PlayerBall1: {renderer: Skin}
children: [{name: Skin, MeshRenderer: {material: {color: "#FFFFFF"}, mesh: {shape: Box}}}]
)");
        support::RunFrames(1);
        EXPECT_EQ(ball.Require("Skin").Require<MeshRenderer>().SharedMaterial()->GetFloat("_ViewDirYOffset"), offset)
            << inGame;
    }
    GameManager::Instance().IsInGame = false;

    SceneObject& still = support::Build("PlayerJump: {heightMin: [0, 0.2, 0], heightMax: [0, 1, 0], speed: 0}");
    // With a speed of 0 the jump does not leave its lower end, so the object sits at heightMin,
    // 0.2, and not at the 0 it was built at.
    still.Require<PlayerJump>().SetCanAction(true);
    support::RunSeconds(1);
    EXPECT_EQ(still.LocalPosition().y, 0.2f);
}

TEST(BallActions, ASpinnerTurnsAtItsSpeedAndComesBackToItsBase) {
    Rotater& spin = support::Build("Rotater: {rotateSpeed: [90, 0, 0]}").Require<Rotater>();
    // The argument is a factor and not an amount: 90 * 2 = 180. ResetRotateSpeed(1) then takes a
    // second to return to 90, so 1.1 s are run before the check.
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
    // The bend belongs to the render settings, which outlast the test, so it is cleared both
    // before and after.
    bend = {};
    SceneObject& first = support::Build("BoxCollider: {}\nCurvedStart: {}");
    // Left takes 1 off x, Up adds 2 to y and None adds nothing, which gives (-1, 2). The second
    // marker then adds two steps right and one down: -1 + 2 = 1 and 2 - 2 = 0.
    first.Require<CurvedStart>().RoadDirectionList = {RoadDirection::Left, RoadDirection::Up, RoadDirection::None};
    SceneObject& second = support::Build("BoxCollider: {}\nCurvedStart: {}");
    second.Require<CurvedStart>().RoadDirectionList = {RoadDirection::Right, RoadDirection::Right, RoadDirection::Down};

    PlayerTriggerCurvedStart curve;
    curve.HandleEnter(first.Require<BoxCollider>());
    support::RunSeconds(4);
    EXPECT_LT(bend.x, 0) << "leftwards";
    EXPECT_GT(bend.x, -1);
    // 4 s and 4.1 s together pass the 8 s that the bend takes. Halfway, x has to lie strictly
    // between 0 and -1, which shows that it moves gradually.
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
    // The turntable changes the near clip of the camera held here, so the test puts in its own and
    // gives the old one back at the end.
    CameraMgr::Instance().MainCamera = &camera;
    Turntable& turntable = support::Build("Turntable: {}").Require<Turntable>();
    // Hiding comes first to show that it leaves the near clip at 0.3. Only the later showing
    // raises it to 2.
    turntable.SetActive(false);
    EXPECT_FALSE(turntable.Object().ActiveSelf());
    EXPECT_EQ(camera.nearClip, 0.3f);
    turntable.SetActive(true);
    EXPECT_TRUE(turntable.Object().ActiveSelf());
    EXPECT_EQ(camera.nearClip, 2);
    CameraMgr::Instance().MainCamera = before;
}

TEST(BallObstacleParts, TheTurntableShowsOneWheelPerChannelAndSpinsThatOneAtItsOwnPace) {
    const std::string before = MyDataManager::OtherChannel.Get();
    for (const auto& [channel, shownName, hiddenName] :
         {std::tuple{"standard", "Normal", "New"}, std::tuple{"122_xinchangjing", "New", "Normal"}}) {
        MyDataManager::SetChannel(channel);
        SceneObject& stage = Instantiate("InMap/Turntable");
        // The turntable picks the wheel for the channel within this frame. The channel therefore
        // has to be set before the stage is created.
        support::RunFrames(1);
        Turntable& turntable = stage.Require<Turntable>();
        SceneObject& shown = stage.Require(shownName);
        EXPECT_TRUE(shown.ActiveSelf()) << channel;
        EXPECT_FALSE(stage.Require(hiddenName).ActiveSelf()) << channel;
        Rotater& wheel = shown.Require("chassis").Require<Rotater>();
        ASSERT_EQ(turntable.m_rotate.Get(), &wheel) << channel;
        // The pace is read as a multiple of the wheel's base speed, which must not be 0 on z. It
        // has to be taken before StopRotate, which brings the speed to 0.
        const float factor = wheel.RotateSpeed().z / wheel.BaseSpeed().z;
        EXPECT_GE(factor, 0.85f) << channel;
        EXPECT_LE(factor, 1.5f) << channel;
        turntable.StopRotate();
        EXPECT_EQ(wheel.RotateSpeed(), Vec3(0)) << channel;
        Destroy(&stage);
    }
    MyDataManager::SetChannel(before);
}

TEST(BallObstacleParts, NotesBlocksAndBoardsTakeTheComingThemeAndABrokenBoardAppliesIt) {
    ModifyColorManager& colours = support::Build("ModifyColorManager: {}").Require<ModifyColorManager>();
    support::Build(R"(ModifyColor: {IsForSoundPoint2: true, gradient: {colors: ["#FF0000", "#00FF00", "#0000FF"]}})");
    support::Build(R"(ModifyColor: {IsForObsBlock2: true, gradient: {colors: ["#000000", "#000000", "#FFFF00"]}})");
    support::Build(R"(ModifyColor: {IsForObsBlock3: true, gradient: {colors: ["#000000", "#000000", "#00FFFF"]}})");
    support::RunFrames(1);
    colours.CalculateNextColors();
    // This replaces whatever CalculateNextColors drew, so that the coming theme is the third one:
    // blue for notes, yellow for the second block and cyan for the third.
    colours.LastColorIndexInChangeColorShow = 2;

    const std::string painted = R"({MeshRenderer: {material: {color: "#808080"}, mesh: {shape: Box}}})";
    // substr(1) drops the opening brace of the painted text, so that its MeshRenderer joins the
    // same braces as the SoundPoint.
    SoundPoint& note = support::Build("{SoundPoint: {}, " + painted.substr(1)).Require<SoundPoint>();
    note.ChangeMatColor();
    EXPECT_EQ(note.Object().Require<MeshRenderer>().SharedMaterial(), colours.SoundPointMat);
    EXPECT_EQ(colours.SoundPointMat->GetColor(), Color(0, 0, 1, 1));

    // A null material means that the block must keep its own. That is so for number 1, while 2 and
    // 3 take the shared material of their kind.
    const struct {
        int number;
        MaterialRef expected;
        Color colour;
    } blocks[] = {{1, nullptr, Color(0.5f, 0.5f, 0.5f, 1)},
                  {2, colours.ObsBlock2Mat, Color(1, 1, 0, 1)},
                  {3, colours.ObsBlock3Mat, Color(0, 1, 1, 1)}};
    for (const auto& [number, expected, colour] : blocks) {
        SceneObject& object = support::Build("{ObsBlock: {}, " + painted.substr(1));
        const MaterialRef before = object.Require<MeshRenderer>().SharedMaterial();
        object.Require<ObsBlock>().m_ObsBlockNum = number;
        object.Require<ObsBlock>().ChangeMatColor();
        const MaterialRef& now = object.Require<MeshRenderer>().SharedMaterial();
        EXPECT_EQ(now, expected ? expected : before) << number;
        // Red and blue are enough to tell the three apart: (0.5, 0.5), (1, 0) and (0, 1). The
        // tolerance is needed because #80 is 128 / 255, about 0.502.
        EXPECT_NEAR(now->GetColor().r, colour.r, 0.01f) << number;
        EXPECT_NEAR(now->GetColor().b, colour.b, 0.01f) << number;
    }

    // The board shows the coming theme; broken, it goes, lets the ball through and applies that theme.
    SceneObject& board = Instantiate("InMap/ChangeColorShow");
    ChangeColorShow& show = board.Require<ChangeColorShow>();
    show.Init();
    EXPECT_EQ(board.Require("Board").Require<MeshRenderer>().SharedMaterial()->GetColor(), Color(0, 0, 1, 1));
    // Another theme becomes the coming one after the board has taken 2 in Init. SetColor has to
    // apply what the board kept, not this 0.
    colours.LastColorIndexInChangeColorShow = 0;
    show.SetColor();
    EXPECT_FALSE(board.Require("Board").ActiveSelf());
    EXPECT_FALSE(board.Require<BoxCollider>().Enabled());
    EXPECT_EQ(colours.LastColorIndex(), 2) << "the theme it showed, not the one drawn since";
}

TEST(BallObstacleParts, OnlyAHammerRowOfFiveOrMoreWidensItsHeadAndAFanWithoutSparksSaysSo) {
    for (const auto& [count, length, centre] : {std::tuple{4, 4.0f, -2.0f}, std::tuple{5, 5.0f, -2.5f}}) {
        SceneObject& head = Instantiate("InMap/HamA");
        // The centre is minus half the length, so the box keeps one end at z 0 and grows away from
        // it: to -4 for a row of four and to -5 for a row of five.
        head.Require<HamA>().SetHamBCount(count);
        EXPECT_EQ(head.Require<BoxCollider>().Size().z, length) << count;
        EXPECT_EQ(head.Require<BoxCollider>().Centre().z, centre) << count;
    }

    support::LogCapture log;
    SceneObject& fan = support::Build(
        "{TurntableFan: {thumb: Thumb, flash: Flash}, children: [{name: Thumb}, "
        "{name: Flash, active: false}]}");
    // Flash is there but has no particle system. Play has to log that and leave Flash hidden,
    // without failing.
    fan.Require<TurntableFan>().Play();
    EXPECT_TRUE(log.Contains("particleSystem == null!!!"));
    EXPECT_FALSE(fan.Require("Flash").ActiveSelf());
}

using BallTags = BallFixture;

TEST_F(BallTags, OnlyTheTenWholeFanTagsStopTheBallOnTheWheel) {
    Build("3¦2000\n1¦0¦2500¦0¦0¦0\n2¦6000");
    GameManager::Instance().ScoreMul = 1;
    PlayerMgr::Instance().DestroyPlayer();
    Player& ball = StartBall();
    // Drops a fan sector with this tag onto the ball, wherever it has rolled by now, and gives the
    // trigger two frames to fire. The sector is destroyed, and another frame run, before the
    // caller checks the ball, so sectors do not pile up.
    const auto touch = [&](const std::string& tag) {
        SceneObject& sector =
            support::Build("{tag: " + tag + ", BoxCollider: {size: [2, 2, 2]}, TurntableFan: {mul: 3}}");
        sector.SetPosition(ball.Object().Position());
        support::RunFrames(2);
        Destroy(&sector);
        support::RunFrames();
    };
    // Each of these misses in its own way: a leading zero, letters, a number above ten, a zero, no
    // number and a sign. The last is two characters long and would still parse as 1.
    for (const char* tag :
         {"TurntableFan01", "TurntableFanXY", "TurntableFan11", "TurntableFan0", "TurntableFan", "TurntableFan+1"}) {
        touch(tag);
        EXPECT_FALSE(ball.IsStopped()) << tag;
        EXPECT_EQ(GameManager::Instance().ScoreMul, 1) << tag;
    }
    // The tag that counts comes last, because it stops the ball and sets the multiplier to 3, and
    // the checks above need a moving ball and a multiplier of 1.
    touch("TurntableFan10");
    EXPECT_TRUE(ball.IsStopped());
    EXPECT_EQ(GameManager::Instance().ScoreMul, 3);

    // A stopped ball would be the next test's ball.
    GameManager::Instance().ScoreMul = 1;
    PlayerMgr::Instance().DestroyPlayer();
    support::RunFrames();
}

using BallCamera = BallFixture;

TEST_F(BallCamera, TheAnchorShiftsWithTheRoadCentreUnlessAShiftIsBlocked) {
    PlayerMgr& actors = PlayerMgr::Instance();
    actors.CreateGudingTmp();
    GudingTmp& anchor = *actors.GudingTmp;
    CameraMgr& camera = CameraMgr::Instance();
    // The third argument is the time in seconds for which further shifts are refused. The shift to
    // the left therefore changes nothing, and 1.6 s have to pass before the next one can bring the
    // anchor from 1 to 0.5.
    camera.MoveLeftRightOffset(RoadCenter::Middle, RoadCenter::Right, 1.5f, false);
    EXPECT_EQ(anchor.m_localPosX, 1);
    camera.MoveLeftRightOffset(RoadCenter::Right, RoadCenter::Left, 0, false);
    EXPECT_EQ(anchor.m_localPosX, 1) << "blocked for 1.5 s";
    support::RunSeconds(1.6);
    camera.MoveLeftRightOffset(RoadCenter::Right, RoadCenter::MiddleRight, 0, false);
    EXPECT_EQ(anchor.m_localPosX, 0.5f);
}

TEST_F(BallCamera, ACameraLoadedWithNoBallSaysSoAndFollowsNothing) {
    PlayerMgr::Instance().DestroyPlayer();
    PlayerMgr::Instance().CreateGudingTmp();
    CameraMgr& cameras = CameraMgr::Instance();
    const Handle<Camera> before = cameras.MainCamera;
    const support::LogCapture log;
    cameras.LoadCMCamera();
    ASSERT_TRUE(cameras.CmCamera());
    // Loading counts as complete even though there is no ball to follow, so this flag alone does
    // not mean that the camera has a target.
    EXPECT_TRUE(cameras.LoadComplete);
    EXPECT_TRUE(log.Contains("当前Player对象为空！"));
    EXPECT_FALSE(cameras.CmCamera()->follow);
    EXPECT_FALSE(cameras.CmCamera()->lookAt);

    // The camera manager outlasts the test, so the camera made here is destroyed, the flag lowered
    // and the former main camera put back.
    Destroy(&cameras.CmCamera()->Object());
    cameras.LoadComplete = false;
    cameras.MainCamera = before;
    support::RunFrames();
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
    // m_localPosX is only a number until ChangePosition writes it into the anchor's local
    // position.
    anchor.ChangePosition();
    EXPECT_EQ(anchor.Object().LocalPosition(), Vec3(1, 5, 0)) << "on a flat road, at the ball's height";
}

TEST_F(BallCamera, TheLightStripLiesOnItsRoadRunsOnWhileTheBallMovesAndWaitsBehind) {
    // The song's road has its right lane cut; a strip starts on it at 4 s with 1 s to run, 2 s before the road's
    // end: 2 over 1 is above one, so one comes off and it runs at about the ball's speed.
    Build("3¦2000\n1¦0¦2500¦0¦0¦1101¦9999\n1¦0¦4000¦0¦0¦0¦0¦0¦uvMover_1\n1¦0¦5400¦0¦0¦1101\n2¦6000");
    Player& ball = StartBall();
    PlayerMgr& actors = PlayerMgr::Instance();
    ASSERT_TRUE(actors.LightWave);
    SceneObject& strip = actors.LightWave->Object();
    const SceneObject& anchor = actors.GudingTmp->Object();
    EXPECT_FALSE(strip.ActiveSelf()) << "hidden until it starts";
    EXPECT_EQ(strip.LocalScale(), Vec3(1)) << "on the intro's three lanes";

    // The song's road is number 2 for the ball but index 1 for Road, since the intro comes first.
    ASSERT_TRUE(support::RunUntil([&] { return ball.CurrentRoadNumber() == 2; }, 5));
    EXPECT_EQ(strip.LocalScale(), Vec3(0.666f, 1, 1)) << "two lanes";
    // The strip is placed at once, 0.29 below the anchor, so that it can be compared without
    // waiting for it to start.
    actors.LightWave->ChangePosImm();
    EXPECT_NEAR(glm::distance(strip.LocalPosition(), anchor.LocalPosition() - Vec3(0, 0.29f, 0)), 0, 1e-4);

    ASSERT_TRUE(support::RunUntil([&] { return strip.ActiveSelf(); }, 2));
    const float shownAt = strip.LocalPosition().z;
    // The time left to the road's end is divided by the strip's 1 s, which leaves it as it is:
    // about (6 - 4) / 1 - 1 = 1. The bounds make sure that the strip appeared at about 4 s.
    const float ratio = StartSeconds(*Road(1).EndRoadRingData) - ball.PassTime() - 1;
    ASSERT_GT(ratio, 1);
    ASSERT_LT(ratio, 1.1f);
    support::RunSeconds(0.3);
    EXPECT_NEAR(strip.LocalPosition().z - shownAt, ball.ForwardSpeed() * ratio * 0.3f, 0.15f);

    // While the ball is held, or the game paused, the strip waits, and its time with it.
    const float held = strip.LocalPosition().z;
    ball.SetCanMove(false);
    support::RunSeconds(1);
    ball.SetCanMove(true);
    GameManager::Instance().PauseGame = true;
    support::RunSeconds(1);
    GameManager::Instance().PauseGame = false;
    EXPECT_EQ(strip.LocalPosition().z, held);
    EXPECT_TRUE(strip.ActiveSelf());
    // 0.3 s of the strip's second had run before the two waits, which do not count. With 0.6 s
    // more it is at 0.9 and still shows, and with another 0.2 s it is at 1.1 and has gone.
    support::RunSeconds(0.6);
    EXPECT_TRUE(strip.ActiveSelf());
    support::RunSeconds(0.2);
    EXPECT_FALSE(strip.ActiveSelf());
    EXPECT_NEAR(glm::distance(strip.LocalPosition(), anchor.LocalPosition() - Vec3(0, 0, 6)), 0, 1e-4);
}

TEST(BallWood, TheLogFillsWithTimeAndMissesAndBreaksOnlyFromTheDangerBand) {
    GameManager::Instance().CurrentSongData()->BPM = 120;
    Wood& wood = support::Build("{Wood: {rotate: Log}, children: [{name: Log, Rotater: {}}]}").Require<Wood>();
    // Twenty calls of one second each have to fill the log from 0 to 100, so a second is worth at
    // least 5.
    for (int second = 0; second < 20; ++second) wood.AddHpPerSecond(1);
    EXPECT_EQ(wood.HP(), 100);
    EXPECT_TRUE(wood.ShowHp());
    wood.ReduceHp(4);
    wood.AddHp(8);
    EXPECT_EQ(wood.HP(), 100) << "a miss at 96 fills it, and no further";

    wood.ReduceHp(70);
    EXPECT_EQ(wood.HP(), 30);
    wood.ReduceHp(50);
    // From 100 the log fell past 50 to 30, which put it in the danger band, and the second blow,
    // 30 - 50, is held at 0 and breaks it. A broken log shows by its switched-off Rotater.
    EXPECT_EQ(wood.HP(), 0);
    EXPECT_FALSE(wood.Object().Require("Log").Get<Rotater>()->Enabled()) << "broken, having passed 50";
    support::RunSeconds(0.5);
    EXPECT_TRUE(wood.Object().Require("Log").Get<Rotater>()->Enabled()) << "and whole again";
    // The log is at 0 here, rises to 30 and falls to 0 again without having come down past 50, so
    // it stays whole.
    wood.AddHp(30);
    wood.ReduceHp(40);
    EXPECT_TRUE(wood.Object().Require("Log").Get<Rotater>()->Enabled()) << "from below the band it does not break";
}

TEST(BallWood, ABrokenLogFallsApartAndIsWholeAgainWhenItMends) {
    GameManager::Instance().CurrentSongData()->BPM = 120;
    SceneObject& log = support::Build(R"(
Wood: {rotate: Log, brokeAnim: Log}
children:
  - name: Log
    Rotater: {}
    Animator:
      animations:
        states: {broken: {linear: true, tracks: {Half: {position: {0: [0, 0, 0], 0.2: [2, 0, 0]}}}}}
    children: [{name: Half}]
)");
    Wood& wood = log.Require<Wood>();
    const SceneObject& half = log.Require("Log").Require("Half");
    // One blow from 60 to 0 passes 50 and empties the log at once, and that is enough to break it.
    wood.AddHp(60);
    wood.ReduceHp(60);
    // The clip takes 0.2 s to move the half to 2, so at 0.3 s it has ended and the log is still
    // broken. At 0.5 s in all it has mended, the Animator is off and the half is back at 0.
    support::RunSeconds(0.3);
    EXPECT_EQ(half.LocalPosition().x, 2) << "apart";
    support::RunSeconds(0.2);
    EXPECT_FALSE(log.Require("Log").Require<Animator>().Enabled());
    EXPECT_EQ(half.LocalPosition().x, 0) << "whole";
}

TEST(BallWood, EachChangeOfHpIsToldToTheHud) {
    GameManager::Instance().CurrentSongData()->BPM = 120;
    const HpHud& hud = InstallHpHud();
    Wood& wood = support::Build("{Wood: {rotate: Log}, children: [{name: Log, Rotater: {}}]}").Require<Wood>();
    // Seven calls give four reports. Taking from 0 is not told, then come 30, 100 (30 + 90 held at
    // 100), nothing for 8 more on a full log, 55, 0 (55 - 70 held at 0) and again nothing below
    // that.
    wood.ReduceHp(10);
    wood.AddHp(30);
    wood.AddHp(90);
    wood.AddHp(8);
    wood.ReduceHp(45);
    wood.ReduceHp(70);
    wood.ReduceHp(5);
    EXPECT_EQ(hud.hps, (std::vector{30, 100, 55, 0})) << "nothing below 0 or above 100, and the full log is told";
}

using BallObstacles = BallFixture;

TEST_F(BallObstacles, ATouchedNoteFliesOffOnlyWhenTheHpPanelIsUpInItsChannelAfterTwoResults) {
    // The first case meets all the conditions. The next three break one each: the panel, the
    // number of results and the channel. The last shows that more than two results will do as
    // well.
    const struct {
        const char* channel;
        bool showHp;
        int results;
        int batches;
    } cases[] = {{"118_xinwanfa", true, 2, 1},
                 {"118_xinwanfa", false, 2, 0},
                 {"118_xinwanfa", true, 1, 0},
                 {"124_xinwanfa", true, 2, 0},
                 {"118_xinwanfa", true, 3, 1}};

    // A note in the ball's lane every 0.6 s once it has landed on the song's road, one for each case.
    Build(
        "3¦2000\n1¦0¦3600¦0¦0¦1101\n1¦0¦4200¦0¦0¦1101\n1¦0¦4800¦0¦0¦1101\n1¦0¦5400¦0¦0¦1101\n"
        "1¦0¦6000¦0¦0¦1101\n2¦7000");
    const std::string channel = MyDataManager::OtherChannel.Get();
    HpHud& hud = InstallHpHud();
    const Player& ball = StartBall();
    Camera& camera = support::Build("Camera: {}").Require<Camera>();
    camera.Object().SetPosition(ball.Object().Position() + Vec3(0, 3, -8));
    CameraMgr::Instance().MainCamera = &camera;

    const auto batches = [] {
        // As long as there is no manager for the flights, none can be under way, so that counts as
        // 0.
        const ResourceTrackMoverManager* flights = ResourceTrackMoverManager::Existing();
        return flights ? flights->BatchesUnderWay() : 0;
    };
    int touched = 0;
    for (const auto& test : cases) {
        // The channel, the panel and the number of results are set before the case's note is
        // reached, because the touch goes by what holds at that time. The two waits below take 0.3
        // s of the 0.6 s between notes, which leaves time to set up the next case.
        MyDataManager::SetChannel(test.channel);
        hud.showHp = test.showHp;
        MyDataManager::OpenSettlementWndTimes.Set(test.results);
        ASSERT_TRUE(support::RunUntil([&] { return GameManager::Instance().HitSoundPointNum > touched; }, 5))
            << test.channel << " " << test.showHp << " " << test.results;
        ++touched;
        EXPECT_EQ(batches(), 0) << "a moment passes first";
        support::RunSeconds(0.15);
        EXPECT_EQ(batches(), test.batches) << test.channel << " " << test.showHp << " " << test.results;
        support::RunSeconds(0.15);
        EXPECT_EQ(batches(), 0) << "one icon, with nowhere to go";
    }
    MyDataManager::SetChannel(channel);
}

TEST_F(BallObstacles, LiftingBlocksLeaveTheLaneOfTheNoteBeforeFree) {
    // The row at 2.4 s has a note, 1101, in Line2 and Line3, and the next row brings the lifting
    // blocks, 1801. Line2 is the middle lane and comes first, so that lane is kept free and the
    // other two are left to block.
    Build("3¦2000\n1¦0¦2400¦0¦0¦1101¦1101\n1¦0¦2600¦0¦0¦0¦0¦1801\n2¦3000");
    const ObsMove& lift = *Placed(Road(1), "ObsMove").at(0)->Get<ObsMove>();
    ASSERT_TRUE(lift.m_passArr);
    EXPECT_EQ(lift.m_passArr, &lift.m_middleArr) << "the first lane with a note wins";
    ASSERT_EQ(lift.m_otherObsList.size(), 2u);
    // The blocks of a lane share one delay, so that they rise together. It lies from 0.5 up to but
    // not including 1.5 s.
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
    // There is one call more than there are boxes. The fourth finds nothing left to open, and the
    // index stays at 3.
    for (int front = 0; front < 4; ++front) boxes.OnDepartFront();
    for (const Handle<Depart>& box : boxes.m_departList) EXPECT_TRUE(box->CanSplit());
    EXPECT_EQ(boxes.currentIndex, 3);
}

TEST_F(BallObstacles, LiftingBlocksWakeTenSecondsAheadAndTheFreeLaneStaysUpFromSix) {
    // The blocks stand at 12.5 s, so they wake at 2.5 s and the free lane settles from 6.5 s on.
    // The checks stop just short of these moments, at 2.4 and 6.4 s, and end at 11.5 s, before the
    // note.
    Build("3¦2000\n1¦0¦12400¦0¦0¦1101\n1¦0¦12500¦0¦0¦0¦0¦1801\n2¦13000");
    const ObsMove& lift = *Placed(Road(1), "ObsMove").at(0)->Get<ObsMove>();
    ASSERT_EQ(lift.m_passArr, &lift.m_middleArr);
    const auto height = [](const std::vector<Handle<ObsMoveBlock>>& lane) {
        return lane[0]->Object().LocalPosition().y;
    };
    Player& ball = StartBall();

    // More than 10 s ahead nothing stirs.
    ASSERT_TRUE(support::RunUntil([&] { return ball.PassTime() >= 2.4f; }, 5));
    for (const auto* lane : {&lift.m_leftTsArr, &lift.m_middleArr, &lift.m_rightArr}) EXPECT_EQ(height(*lane), 0);

    // From 10 s to 6 s ahead every lane goes up and down, the free one too.
    float freeTop = 0, freeAfterTop = 2, otherTop = 0;
    // The limit of 600 frames ends the loop should the ball stop moving. The check after it then
    // tells that case from a wrong height.
    for (int frame = 0; frame < 600 && ball.PassTime() < 6.4f; ++frame) {
        support::RunFrames(1);
        // This comes before freeTop is updated, so the lowest height is followed only from the
        // frame after the lane first reached its top. The starting value of 2 lies above the top
        // of 1.7.
        if (freeTop >= 1.7f) freeAfterTop = std::min(freeAfterTop, height(lift.m_middleArr));
        freeTop = std::max(freeTop, height(lift.m_middleArr));
        otherTop = std::max({otherTop, height(lift.m_leftTsArr), height(lift.m_rightArr)});
    }
    ASSERT_GE(ball.PassTime(), 6.4f) << "the ball is held";
    EXPECT_EQ(freeTop, 1.7f);
    EXPECT_LT(freeAfterTop, 1) << "it came down again";
    EXPECT_GT(otherTop, 0.5f);

    // From 6 s on the free lane rises and stays at the top; the others keep going.
    ASSERT_TRUE(support::RunUntil([&] { return ball.PassTime() >= 8; }, 5));
    float otherLow = 2;
    // Counting from 8 s leaves the free lane 1.5 s to reach the top. From there on both of its
    // first two blocks have to stand at exactly 1.7 in every frame.
    for (int frame = 0; frame < 600 && ball.PassTime() < 11.5f; ++frame) {
        support::RunFrames(1);
        ASSERT_EQ(height(lift.m_middleArr), 1.7f) << ball.PassTime();
        ASSERT_EQ(lift.m_middleArr[1]->Object().LocalPosition().y, 1.7f);
        otherLow = std::min({otherLow, height(lift.m_leftTsArr), height(lift.m_rightArr)});
    }
    EXPECT_GE(ball.PassTime(), 11.5f) << "the ball is held";
    EXPECT_LT(otherLow, 1);
}

TEST_F(BallObstacles, ASplitBoxOpensInAQuarterSecondOfTheBallsMovingTime) {
    Build("3¦2000\n1¦0¦6000¦6200¦0¦0¦0¦1601\n2¦7000");
    DepartData& boxes = RoadManager::Instance().departData;
    ASSERT_GE(boxes.m_departList.size(), 2u);
    Player& ball = StartBall();
    const Depart& first = *boxes.m_departList[0];
    const Vec3 closed = first.LeftTs->LocalPosition();
    boxes.OnDepartFront();
    // The box has been told to open but gets no time while the ball is held. The 0.5 s run here
    // would otherwise be twice what it needs.
    ball.SetCanMove(false);
    support::RunSeconds(0.5);
    EXPECT_EQ(first.LeftTs->LocalPosition(), closed) << "held with the ball";
    ball.SetCanMove(true);
    // Half of the quarter second opens the box halfway. Another 0.15 s makes 0.275 s in all, so
    // both halves have reached their ends at 0.425 to either side and stop there.
    support::RunSeconds(0.125);
    EXPECT_NEAR(first.Percent(), 0.5f, 0.1f) << "in steps of the physics";
    support::RunSeconds(0.15);
    EXPECT_EQ(first.LeftTs->LocalPosition(), Vec3(-0.425f, 0, 0));
    EXPECT_EQ(first.RightTs->LocalPosition(), Vec3(0.425f, 0, 0));
    EXPECT_EQ(boxes.m_departList[1]->LeftTs->LocalPosition(), closed) << "the next waits for its own trigger";
}

TEST_F(BallObstacles, ABrokenBoardsBurstKeepsPaceWithTheBallForASecond) {
    Build("3¦2000\n1¦0¦2400¦0¦0¦1101\n2¦4000");
    const Player& ball = StartBall();
    SceneObject& board = Instantiate("InMap/ChangeColorShow");
    SceneObject& burst = board.Require("Burst");
    const float start = burst.Position().z;
    board.Require<ChangeColorShow>().SetColor();
    support::RunSeconds(0.5);
    const float speed = ball.ForwardSpeed();
    // With a speed of 0 both distances below would be 0 and prove nothing.
    ASSERT_GT(speed, 0);
    EXPECT_NEAR(burst.Position().z - start, speed * 0.5f, speed * 0.05f);
    // 1.5 s have now passed, but the burst has gone only as far as the ball goes in one second.
    support::RunSeconds(1);
    EXPECT_NEAR(burst.Position().z - start, speed, speed * 0.05f) << "and then stays";
    EXPECT_EQ(board.Position().z, 0) << "the board itself stays";
}

}  // namespace
}  // namespace game::ball
