/*
 * Drives the ball from the physics step and from the tags of the triggers it touches. StartGame
 * only lets the ball fall; its first landing turns movement on, and from then on each unpaused
 * step scrolls the route, advances the run clock and judges notes and obstacles against that
 * clock. Leaving a road starts a fall and a ramp starts a flight, with Land as the usual end of
 * both. A death freezes the ball through Stop, and Revive rewinds clock and route together and
 * drops the ball again, so the next landing restarts the run the same way as the first.
 */
#include "legacy_modes/ball_runner/player.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/sound_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/delay.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "gameplay/run/run_hud.hpp"
#include "gameplay/run/run_windows.hpp"
#include "gameplay/run/vibration.hpp"
#include "legacy_modes/ball_runner/actions.hpp"
#include "legacy_modes/ball_runner/ball_units.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"
#include "legacy_modes/ball_runner/triggers.hpp"
#include "legacy_modes/ball_runner/wood.hpp"
#include "ui/effects/resource_track_mover_manager.hpp"

namespace game::ball {

REGISTER_COMPONENT_AS(Player, "BallPlayer");

namespace {

constexpr float kTailDelay = 0.1f;
// Grace for a ball that leaves a road before that road's end trigger. If it lands again within
// this time, Land cancels the pending fall.
constexpr float kFallDelay = 0.3f;
constexpr float kLastRoadWinDelay = 0.7f;
constexpr float kFanWinDelay = 1.2f;
constexpr float kLeaveSpin = 0.68f;
constexpr float kClosingRampSpeed = 26.666668f;
constexpr float kReviveRewind = 2;
constexpr float kReviveLift = 5;
constexpr float kStartGravity = 12;
constexpr float kSoundPointEffectGap = 0.05f;
constexpr int kVibrateMs = 25;
constexpr float kLandingSink = 0.95f;
constexpr int kRampWoodRelief = 5;
constexpr int kSoundPointWoodRelief = 10;
constexpr int kReviveWoodRelief = 50;

void SetInput(bool on) { MyInputManager::Instance().SetInputEnable(on); }

/// In the trial channel of the HP panel, once the player has seen the results twice, a touched note flies up from where
/// it was.
void FlyNoteOff(Player& ball, const SceneObject& note) {
    if (MyDataManager::OtherChannel.Get() != "118_xinwanfa" || !RunHud::Get().IsShowHp() ||
        MyDataManager::OpenSettlementWndTimes.Get() <= 1) {
        return;
    }
    const Camera* camera = CameraMgr::Instance().MainCamera.Get();
    if (!camera) return;
    // The canvas's world is the screen, so the point on the screen is the point on the canvas; behind the camera
    // there is none.
    const Vec3 screen = camera->WorldToScreen(note.Position());
    if (screen.z <= 0) return;
    ball.Start(GlobalFunc::DelayGetChestView(ResourceTrackMoverManager::kPoints, 1, {screen.x, screen.y, 0}, {}));
}

/// The closing wheel's ten sectors. A tag is one of them as a whole: "TurntableFan01" is no fan.
bool IsFan(std::string_view tag) {
    constexpr std::array<std::string_view, 10> kFanTags = {
        "TurntableFan1", "TurntableFan2", "TurntableFan3", "TurntableFan4", "TurntableFan5",
        "TurntableFan6", "TurntableFan7", "TurntableFan8", "TurntableFan9", "TurntableFan10"};
    return std::ranges::find(kFanTags, tag) != kFanTags.end();
}

}  // namespace

void StopGame() {
    // Player::Stop already silences the music and the input through SetCanMove. The two calls
    // below repeat that so both are also off when there is no current ball.
    if (Player* ball = PlayerMgr::Instance().CurrentPlayer.Get()) ball->Stop();
    SoundManager::Instance().StopMusic();
    SetInput(false);
}

void PlayerStart() {
    RunHud::Get().SetVisible(true);
    if (Player* ball = PlayerMgr::Instance().CurrentPlayer.Get()) ball->StartGame();
    // This camera has no switch for moving its offset to turn on: its moves are tweened when asked for.
}

void StopGameAndRevive() {
    StopGame();
    RunWindows::Get().Open(RunWindow::Revive);
    GameManager::Instance().OnDie();
}

Player::Player() = default;
Player::~Player() = default;

void Player::Fields(FieldList& fields) {
    fields("landEffect", m_landEffect)("explodEffect", m_explodEffect)("speedUpEffect", m_speedUpEffect);
    fields("tail", m_tuoWeiGo)("action", m_PlayerAction)("ChangeColorMats", ChangeColorMats);
    fields("ChangeColorNames", ChangeColorNames)("changeColorTextures", changeColorTextures);
}

void Player::OnCreate() { ShowTail(false); }

void Player::OnFirstFrame() {
    ShowTail(false);
    m_isAutoRun = MyDataManager::AutoRun.Get();
}

void Player::ShowTail(bool shown) {
    if (m_tuoWeiGo) m_tuoWeiGo->SetActive(shown);
}

// SetCanFall and SetCanFlyUp send the same message, each with its own flag, so listeners believe
// whichever was called last. Code that switches one off and the other on must make the "on" call
// second.
void Player::SetCanFall(bool canFall) {
    m_canFall = canFall;
    MessageBus::Send("PlayerInAir", canFall);
}

void Player::SetCanFlyUp(bool canFlyUp) {
    m_canFlyUp = canFlyUp;
    MessageBus::Send("PlayerInAir", canFlyUp);
}

// Movement, music and steering switch together. Turning movement on starts the music at the
// position of the run clock, so the clock must already be right when this is called, as it is in
// Revive, which rewinds it long before the landing.
void Player::SetCanMove(bool canMove) {
    m_canMove = canMove;
    if (canMove) {
        if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->SetRotate(true);
        PlayMusic();
        SetInput(true);
    } else {
        SoundManager::Instance().StopMusic();
        SetInput(false);
    }
}

void Player::Stop() {
    // A stopped ball neither falls later nor dies or wins again until it is revived.
    CancelDelayedFall();
    m_stopped = true;
    SetCanMove(false);
    SetCanFall(false);
    SetCanFlyUp(false);
}

void Player::RegisterDrag() {
    const float sensitivity = MyDataManager::DragSensitive.Get();
    // The handler captures the sensitivity by value, so a changed setting has no effect until
    // RegisterDrag runs again; OnChangeDrageSensitive exists for that.
    m_dragOwner.RenewLife();
    MyInputManager::Instance().SetDragHandler(
        {m_dragOwner, [this, sensitivity](float amount) { Object().Translate(kRight * (amount * sensitivity)); }});
}

void Player::OnChangeDrageSensitive() { RegisterDrag(); }

// The route stays still after this call, because m_canMove is left alone. The ball first drops,
// and Land sees m_firstEnterRoad and sets it moving.
void Player::StartGame() {
    m_forwardSpeed = ball::ForwardSpeed();
    m_playerStart = true;
    m_stopped = m_won = false;
    SetCanFall(true);
    RegisterDrag();
}

// Ends the physics work by clearing m_playerStart and puts back the flags that the next start
// relies on: m_firstEnterRoad so that its first landing starts the movement, and m_enterRoadEnd at
// its initial true. The listeners of OnFallComplete and the cached trigger handlers are dropped
// here too.
void Player::EndGame() {
    m_playerStart = false;
    SetCanFall(false);
    m_firstEnterRoad = true;
    m_forwardSpeed = 0;
    OnFallComplete.Clear();
    RoadManager::Instance().departData.EndGame();
    m_playerTriggerDic.clear();
    m_enterRoadEnd = true;
    m_exitLastRoadBeforeEnterRoadEnd = false;
    CancelDelayedFall();
}

void Player::SetParent(SceneObject& parent) {
    Object().SetParent(&parent, Keep::Local);
    Object().SetLocalRotation(kNoRotation);
    m_roll = 0;
    PlayerMgr::Instance().SetGudingTmpParent(&parent);
}

void Player::SetRoll(float degrees) {
    m_roll = degrees;
    Object().SetLocalEuler({0, 0, degrees});
}

void Player::MoveForward() {
    if (RouteParent* route = RoadManager::Instance().routeParent.Get()) route->MoveForward(m_forwardSpeed);
}

void Player::FallStep(float dt) {
    m_fallTime += dt;
    // The time is advanced before the speed is taken, so the first step already moves. With
    // gravity 12 and a step of 0.02 s the speed is 0.24 and the ball drops 0.0048 units.
    const float speed = m_fall_v0 + m_gravity * m_fallTime;
    Object().Translate(-kUp * (speed * dt));
}

void Player::FlyStep(float dt) {
    totalTime += dt;
    // The first half of the flight rises and the second half falls. m_DownForce is taken off once
    // per physics step, not scaled by dt, so its effect depends on the step rate. It is 0 while
    // the ball is on the ramp, which gives a steady climb, and the clamp keeps the ball from
    // sinking before the half time is over.
    if (totalTime < halfNeedTime) {
        Object().Translate(kUp * (m_flySpeed * dt));
        m_flySpeed = std::max(m_flySpeed - m_DownForce, 0.0f);
        return;
    }
    // Runs once per flight: the first step of the descent copies the ramp's gravity and lets go of
    // the ramp. Later steps use the copy, so the ramp may vanish in the meantime.
    if (Rampway* ramp = m_currentRampway.Get()) {
        m_flyGravity = ramp->FlyGravity;
        m_currentRampway = nullptr;
    }
    m_flyDownTime += dt;
    const float speed = m_fly_v0 + m_flyDownTime * m_flyGravity;
    Object().Translate(-kUp * (speed * dt));
}

void Player::FixedUpdate(float dt) {
    // Nothing rolls on while the game is paused.
    if (!m_playerStart || GameManager::Instance().PauseGame) return;
    // Falling and flying come before the m_canMove check because the ball drops at the start and
    // after a revive while the route stands still.
    if (m_canFall) FallStep(dt);
    if (m_canFlyUp) FlyStep(dt);
    if (!m_canMove) return;
    // The order counts: the clock moves with the route, the checks then use the new time, and
    // AutoRun comes after the miss check so that it steers for the next note instead of one just
    // given up.
    MoveForward();
    m_passTime += dt;
    RunHud::Get().UpdateProgress(m_passTime / (GameManager::Instance().EndNoteTime * 1000));
    CheckMissSoundPoint(dt);
    CheckObstacle();
    AutoRun();
    if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->AddHpPerSecond(dt);
}

void Player::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Tag();
    SceneObject& object = other.Object();
    const bool alive = !m_stopped;
    if (tag == "Road") {
        IRoad* road = object.GetInParents<IRoad>();
        // A road is made of several pieces, and only the first one touched is a landing. Touching
        // two pieces counts 0 to 1, which lands, then 1 to 2, which does nothing; leaving them
        // counts back to 1 and then to 0, where OnTriggerExit calls LeaveRoad.
        if (road && m_roadContacts[road]++ == 0 && object.Parent()) Land(*road, *object.Parent());
    } else if (tag == "Ramp") {
        if (Rampway* ramp = object.GetInParents<Rampway>()) EnterRamp(*ramp);
    } else if (tag == "SpeedUp") {
        PlayerTriggerCall<PlayerTriggerSpeedUp>().HandleEnter(other);
    } else if (tag == "DepartEnd") {
        PlayerTriggerCall<PlayerTriggerDepartEnd>().HandleEnter(other);
    } else if (tag == "DepartFront") {
        PlayerTriggerCall<PlayerTriggerDepartFront>().HandleEnter(other);
    } else if (tag == "Ham") {
        PlayerTriggerCall<PlayerTriggerHam>().HandleEnter(other);
    } else if (tag == "ChangeColor") {
        PlayerTriggerCall<PlayerTriggerChangeColor>().HandleEnter(other);
    } else if (tag == "Obstacle" || tag == "HamB") {
        if (!m_isAutoRun && alive) PlayerTriggerCall<PlayerTriggerObstacle>().HandleEnter(other);
    } else if (tag == "Depart") {
        if (!m_isAutoRun && alive) PlayerTriggerCall<PlayerTriggerDepart>().HandleEnter(other);
    } else if (IsFan(tag)) {
        // The ball can touch neighbouring sectors, so the first one decides the multiplier and the
        // rest are ignored.
        if (m_isEnterTurntableFan || !alive) return;
        LandOnFan(object);
    } else if (tag == "UnFallTurtable") {
        if (!alive) return;
        Stop();
        GameManager::Instance().ScoreMul = 1;
        Start(Win(kLastRoadWinDelay));
    } else if (tag == "ChangeColorShow") {
        Vibration::Vibrate(kVibrateMs);
        if (ChangeColorShow* board = object.Get<ChangeColorShow>()) board->SetColor();
    } else if (tag == "TutorialArrow") {
        object.SetActive(false);
    } else if (tag == "ObsStar") {
        object.SetActive(false);
        if (m_explodEffect) m_explodEffect->Play();
        Vibration::Vibrate(kVibrateMs);
    } else if (tag == "SoundPoint") {
        TouchSoundPoint(object);
    } else if (tag == "RoadFall") {
        if (alive) FallOffRoad(object);
    } else if (tag == "uvMoverStart") {
        LightWave* strip = PlayerMgr::Instance().LightWave.Get();
        const UvMoverStart* start = object.Get<UvMoverStart>();
        if (strip && start && m_currentRoad && m_currentRoad->EndRoadRingData) {
            // The strip gets the time left until the road's closing row: with that row at 12 s and
            // the clock at 10.5 s it is 1.5 s.
            strip->Show(StartSeconds(*m_currentRoad->EndRoadRingData) - m_passTime, start->delayTime);
        }
    }
    if (tag == "RoadEnd") RoadEndStep();
}

/// A fan of the closing wheel: it sets the multiplier, and the run is won.
void Player::LandOnFan(SceneObject& object) {
    m_isEnterTurntableFan = true;
    // Stopping first marks the ball as stopped, so no obstacle, fall or other fan touched during
    // the delay before the results can turn the win into something else. The multiplier is set
    // before Win starts, ahead of the results window.
    Stop();
    TurntableFan* fan = object.Get<TurntableFan>();
    if (fan) fan->Play();
    GameManager::Instance().ScoreMul = fan ? fan->Mul() : 1;
    if (Turntable::Instance) Turntable::Instance->StopRotate();
    SoundManager::Instance().PlaySound("HitTurntable", 1);
    Start(Win(kFanWinDelay));
}

void Player::TouchSoundPoint(SceneObject& object) {
    FlyNoteOff(*this, object);
    object.SetActive(false);
    // Notes that are touched almost together share one burst: one at 8.00 s plays it and one at
    // 8.03 s does not. The start value of -1 lets a note at time 0 play it too. Score, vibration
    // and judgement still count every touch.
    if (m_passTime - m_lastSoundPointExpEffectTime > kSoundPointEffectGap) {
        if (m_explodEffect) m_explodEffect->Play();
        m_lastSoundPointExpEffectTime = m_passTime;
    }
    Vibration::Vibrate(kVibrateMs);
    ++GameManager::Instance().HitSoundPointNum;
    RunHud::Get().PlayAttackTypeAnim(AttackType::Perfect, 0);
    if (const SoundPoint* point = object.Get<SoundPoint>(); point && point->GetRingData()) {
        OnHitSoundPoint(*point->GetRingData());
    }
    if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->ReduceHp(kSoundPointWoodRelief);
}

/// The trigger under a road: off any road but the last that is a death, and off the last a win.
void Player::FallOffRoad(SceneObject& fallTrigger) {
    RoadFall* fall = fallTrigger.Get<RoadFall>();
    IRoad* road = fall ? fall->Road.Get() : nullptr;
    Stop();
    if (!road) return;
    // The road fallen from becomes the current one even if the ball never landed on it, because
    // Revive measures the height and the number of roads to go back from it.
    m_currentRoad = road;
    m_currentRoadNumber = road->Number;
    if (road->NextRoad || GameManager::Instance().HasEndTurnTable) {
        StopGameAndRevive();
        if (auto* box = fallTrigger.Get<BoxCollider>()) {
            // The trigger is switched off so the ball does not die in it again while it is being
            // put back. The stored action turns it on again one second after Revive, and the
            // handle covers a box that has been destroyed by then.
            box->SetEnabled(false);
            Handle<BoxCollider> handle = box;
            m_reviveAction = [handle] {
                if (handle) handle->SetEnabled(true);
            };
        }
    } else {
        Start(Win(kLastRoadWinDelay));
    }
    const IRoad* last = road->LastRoad.Get();
    if (m_exitLastRoadBeforeEnterRoadEnd && m_enterRoadEnd && last && last->NextRoad &&
        last->roadCenter != last->NextRoad->roadCenter) {
        CameraMgr::Instance().MoveLeftRightOffset(last->roadCenter, last->NextRoad->roadCenter, 0, false);
    }
}

void Player::OnTriggerExit(Collider& other) {
    const std::string& tag = other.Tag();
    if (tag == "Road") {
        IRoad* road = other.Object().GetInParents<IRoad>();
        if (!road) return;
        int& contacts = m_roadContacts[road];
        // The clamp matters for an exit without a counted entry. A count of -1 would make the next
        // entry see -1 instead of 0, and the ball would not land.
        contacts = std::max(contacts - 1, 0);
        // A ball that is dropping back after a revive has left nothing.
        if (contacts == 0 && !m_canFlyUp && !m_firstEnterRoad) LeaveRoad(*road);
    } else if (tag == "Ramp") {
        // Only a ramp that really threw the ball matters here, as EnterRamp turns flight on only
        // for those. From this moment m_DownForce is no longer 0 and the climb slows down.
        if (!m_canFlyUp) return;
        if (Rotater* spin = PlayerMgr::Instance().PlayerRotater.Get()) spin->AddRotateSpeed(kLeaveSpin);
        m_DownForce = GameManager::Instance().GetFlyMG();
    } else if (tag == "Ham") {
        PlayerTriggerCall<PlayerTriggerHam>().HandleExit(other);
    }
}

void Player::Land(IRoad& road, SceneObject& block) {
    ShowTail(true);
    if (m_PlayerAction) m_PlayerAction->SetCanAction(true);
    if (Rotater* spin = PlayerMgr::Instance().PlayerRotater.Get()) spin->ResetRotateSpeedImm();
    m_tailWait.RenewLife();
    After(kTailDelay, m_tailWait, [this] { ShowTail(true); });

    m_currentRoad = &road;
    if (LightWave* strip = PlayerMgr::Instance().LightWave.Get()) strip->ChangePosByEnterRoad();
    SetRoll(road.Angle);
    m_lastRoadNumber = m_currentRoadNumber;
    m_flySpeed = 0;
    m_DownForce = 0;
    m_currentRoadNumber = road.Number;
    // Both flags are read here before the lines below clear them. The effect plays after a flight
    // or after passing a road's end, but not when the ball slips off a road and lands on it again.
    if ((m_canFlyUp || m_enterRoadEnd) && m_landEffect) m_landEffect->Play();
    SetCanFall(false);
    // After the closing ramp the flight goes on through any road touched, and the height
    // correction below is skipped as well.
    if (!m_enterEndRamp) SetCanFlyUp(false);
    // Only a road with a higher number than the one left counts as progress. Landing again on the
    // same road keeps the state of its end trigger, and so does the very first landing, where no
    // road has been left yet.
    if (m_lastExitRoad && m_lastExitRoad->Number < m_currentRoadNumber) m_enterRoadEnd = false;
    m_exitLastRoadBeforeEnterRoadEnd = false;
    OnFallComplete();
    // True for the first landing after a start or a revive, which sets the route, the music and
    // the steering going. Later landings leave them alone.
    if (std::exchange(m_firstEnterRoad, false)) {
        SetCanMove(true);
        SetInput(true);
    }
    if (!m_enterEndRamp) {
        const float y = block.InverseTransformPoint(Object().Position()).y;
        // Lifts a ball that has sunk into the block. Its centre belongs at radius + 0.5 in the
        // block's space: with radius 0.5 and y = 0.8 it is 0.2 too low, and 95% of that lifts it
        // by 0.19. A ball that is too high gives a negative d and is not pulled down.
        const float d = (PlayerMgr::Instance().Radius() + 0.5f - y) * kLandingSink;
        if (d >= 0.01f) Object().Translate(kUp * d);
    }
    if (!road.NextRoad) GotoEndRoad();
    // A fall still waiting from LeaveRoad would otherwise start under a ball that stands on a
    // road.
    CancelDelayedFall();
    if (GudingTmp* anchor = PlayerMgr::Instance().GudingTmp.Get()) anchor->ChangePosition();
}

void Player::LeaveRoad(IRoad& road) {
    ShowTail(false);
    if (m_PlayerAction) m_PlayerAction->SetCanAction(false);
    m_lastExitRoad = &road;
    if (Rotater* spin = PlayerMgr::Instance().PlayerRotater.Get()) spin->AddRotateSpeed(kLeaveSpin);
    if (m_canFlyUp) return;
    SetRoll(0);
    m_fall_v0 = 0;
    if (road.NextRoad && road.EndRoadRingData && road.NextRoad->FirstRoadRingData) {
        m_fallTime = 0;
        // Fits the fall to the level's timing. With the road's end row at 10000 ms and the next
        // road's first row at 10600 ms, delta is 600 plus the landing offset. The distance the
        // route covers in that time and the drop between roads then give the gravity.
        const float delta = static_cast<float>(RingDataManager::GetStartTime(*road.NextRoad->FirstRoadRingData) +
                                               GameManager::NextRoadLandTimeOffset -
                                               RingDataManager::GetStartTime(*road.EndRoadRingData));
        const float distance = UnitDistance(delta);
        m_gravity = GameManager::Instance().GetGravity(distance, GameManager::RoadHorizontalDis);
        if (!m_enterRoadEnd) m_exitLastRoadBeforeEnterRoadEnd = true;
    }
    // Past the end trigger the gap is expected and the fall starts at once. Short of it, the ball
    // hangs for kFallDelay, so that a brief loss of contact does not drop it.
    if (m_enterRoadEnd) {
        SetCanFall(true);
    } else {
        CancelDelayedFall();
        After(kFallDelay, m_delayFallWait, [this] { SetCanFall(true); });
    }
}

void Player::RoadEndStep() {
    m_enterRoadEnd = true;
    const IRoad* road = m_currentRoad.Get();
    if (road && road->NextRoad && road->NextRoad->roadCenter != road->roadCenter) {
        CameraMgr::Instance().MoveLeftRightOffset(road->roadCenter, road->NextRoad->roadCenter, 1.5f, false);
    }
}

void Player::GotoEndRoad() {
    if (RunWindows::Get().IsOpen(RunWindow::Hud)) {
        m_dragOwner.RenewLife();
        // The first drag after this point only puts the normal handler back, and its amount is
        // lost; steering works again from the second one.
        MyInputManager::Instance().SetDragHandler({m_dragOwner, [this](float) { RegisterDrag(); }});
    }
    // With a closing wheel the run is not won yet: the fan or the "UnFallTurtable" trigger decides
    // that. Without one, reaching the last road is the win, and the ball rolls on until Win ends
    // the run.
    if (GameManager::Instance().HasEndTurnTable) return;
    Start(Win(kLastRoadWinDelay));
    SetInput(false);
}

Routine Player::Win(float seconds) {
    co_await engine::Seconds{seconds};
    m_won = true;
    EndGame();
    RunWindows::Get().Close(RunWindow::Hud);
    RunWindows::Get().Open(RunWindow::Results);
}

void Player::EnterRamp(Rampway& ramp) {
    const RingData* row = ramp.GetRingData().get();
    // A ramp whose row ends when it starts would rise for no time and fall without end: it throws nothing.
    if (!row || row->EndTime == row->StartTime) return;
    ShowTail(false);
    if (m_PlayerAction) m_PlayerAction->SetCanAction(false);
    // Falling goes off before flying goes on, so that the last "PlayerInAir" message says true.
    SetCanFall(false);
    SetCanFlyUp(true);
    if (ramp.RampType == ObstacleType::RampFull) {
        RegisterDrag();
        RunHud::Get().ShowPauseButton(false);
        RunHud::Get().HideScoreAndJudgements();
        // Must stay above the m_flySpeed calculation, which uses the forward speed. On a closing
        // ramp of 30 degrees the climb is 26.67 * tan(30°), about 15.4 units a second.
        m_forwardSpeed = kClosingRampSpeed;
        if (MyDataManager::OtherChannel.Get() == "118_xinwanfa" && PlayerMgr::Instance().Wood) {
            PlayerMgr::Instance().Wood->SetIsGoForward(true);
        }
        m_enterEndRamp = true;
    }
    m_currentRampway = &ramp;
    if (row->EndTime == 0) GameLog::Error("坡道结束点为0，检查点文件！");
    m_DownForce = 0;
    m_flyDownTime = 0;
    m_flySpeed = m_forwardSpeed * std::tan(glm::radians(ramp.Angle()));
    totalTime = 0;
    // Row times are in milliseconds and halfNeedTime is in seconds: a row from 1000 to 1800 gives
    // 0.4 s of rising, after which FlyStep turns to the descent.
    halfNeedTime = static_cast<float>(row->EndTime - row->StartTime) * 0.5f / 1000;
    if (ramp.RampType != ObstacleType::RampFullStart) {
        if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->ReduceHp(kRampWoodRelief);
    }
}

void Player::PlayMusic() {
    // The setting's sign is turned round to give an offset into the song. A setting of 200 gives
    // -0.2, so a song at clock 0 waits until the clock reaches 0.2 s and then plays from its
    // beginning. A setting of -200 gives 0.2 and starts at once, 0.2 s into the song.
    const float delay = -static_cast<float>(MyDataManager::MusicDelayTime.Get()) / 1000;
    if (delay >= 0) return PlayMusicImm(delay);
    m_playMusicWait.RenewLife();
    Start(DelayPlayMusic(delay));
}

Routine Player::DelayPlayMusic(float delay) {
    // Taken before the wait, so that a later delayed PlayMusic, which renews the owner, keeps this
    // one from starting the song as well. The wait follows the run clock, which stands still while
    // the game is paused.
    const Lifetime life = m_playMusicWait.Life();
    while (m_passTime + delay < 0) co_await NextFrame{};
    if (life.Alive()) PlayMusicImm(delay);
}

void Player::PlayMusicImm(float delay) {
    const SongPtr song = GameManager::Instance().CurrentSongData();
    if (song->IsDIY()) {
        SoundManager::Instance().PlayMusicDIY(false, m_passTime + delay);
    } else {
        SoundManager::Instance().PlayMusic(song->File, m_passTime + delay, false);
    }
}

void Player::CheckObstacleOverlay(Collider& collider) {
    if (collider.Object().Name().find("Ham") != std::string::npos) return;
    const float d = Object().InverseTransformPoint(collider.Object().Position()).z;
    // The depth at which the two may touch is 90% of their half lengths together. With both scales
    // at 1 that is 0.9, so an obstacle 0.6 ahead pushes the ball back by 0.3.
    const float e = (Object().LocalScale().z * 0.5f + collider.Object().LocalScale().z * 0.5f) * 0.9f;
    if (d < e) Object().Translate(-kForward * (e - d));
}

void Player::CheckDepartOverlay(Collider& collider) {
    const float d = Object().InverseTransformPoint(collider.Object().Position()).x;
    const SceneObject* parent = collider.Object().Parent();
    const float parentScale = parent ? parent->LocalScale().x : 1;
    // The width comes from the collider's parent, or 1 without one. With a ball of scale 1 and a
    // parent of scale 3 the limit is 2 * 0.95 = 1.9; a box centred 1.5 to the right leaves e =
    // 0.4, and the ball moves 0.4 to the left. Dead centre there is no nearer side, and the ball
    // stays.
    const float e = (Object().LocalScale().x * 0.5f + parentScale * 0.5f) * 0.95f - std::abs(d);
    if (d > 0) {
        Object().Translate(-kRight * e);
    } else if (d < 0) {
        Object().Translate(kRight * e);
    }
}

Routine Player::LoopUp(float end) {
    for (float risen = 0; risen < end; risen += 0.01f) {
        Object().Translate(kUp * 0.01f);
        co_await NextFrame{};
    }
}

/// The last row before `seconds` on which the ball can stand: not in the air, on a ramp or at a road's end.
Player::RevivePoint Player::FindRevivePoint(float seconds) const {
    // If no row qualifies, the point stays at 0 seconds and 0 roads back. The loop stops at the
    // first row that is too late, so it relies on the rows being in order of start time. Dying on
    // road 4 with the last good row on road 3 gives roadsBack 1.
    RevivePoint point;
    for (const auto& row : RoadManager::Instance().AllRingDataLink) {
        if (StartSeconds(*row) >= seconds) break;
        if (!row->IsInAir && row->Type != RingData::kRoadEnd && !row->IsInRamp && !row->IsRamp) {
            point = {StartSeconds(*row), m_currentRoadNumber - row->RoadNumber};
        }
    }
    return point;
}

/// Puts the ball at the height of the road `roadsBack` before the one it died on, and the camera over that road.
void Player::PlaceOverRoad(int roadsBack) {
    const float radius = PlayerMgr::Instance().Radius();
    IRoad* road = m_currentRoad.Get();
    float height = radius + 0.5f - 0.01f;
    if (road) {
        // Earlier roads lie higher, by RoadHorizontalDis each, so every road back adds one such
        // step. The 0.01 leaves the ball just inside the surface rather than exactly on it.
        const Vec3 inRoad{0, radius + 0.5f - 0.01f + GameManager::RoadHorizontalDis * roadsBack, 0};
        const Vec3 world = road->Object().TransformPoint(inRoad);
        height = Object().Parent() ? Object().Parent()->InverseTransformPoint(world).y : world.y;
    }
    GameLog::Debug("lastRoadNumber{}", roadsBack);
    GudingTmp* anchor = PlayerMgr::Instance().GudingTmp.Get();
    if (road && anchor) {
        if (roadsBack == 0) {
            anchor->m_localPosX = 0;
            CameraMgr::Instance().MoveLeftRightOffset(RoadCenter::Middle, road->roadCenter, 0, false);
        } else if (road->LastRoad) {
            CameraMgr::Instance().MoveLeftRightOffset(road->roadCenter, road->LastRoad->roadCenter, 0, false);
        }
    }
    // Reads the anchor's x after the branch above may have reset it to 0, so this has to come
    // last.
    Object().SetLocalPosition({anchor ? anchor->m_localPosX : 0, height, 0});
}

void Player::Revive() {
    PlayerMgr& actors = PlayerMgr::Instance();
    const float size = 2 * actors.Radius();
    Object().SetLocalScale({size, size, size});
    actors.SetActionAndRotator();

    const float old = m_passTime;
    // The clock goes back at least two seconds, but not below 0. Dying at 30.5 s searches before
    // 28.5 s; if the last good row starts at 28.2 s, the clock is set to that and the route is
    // moved back by the same 2.3 s.
    const RevivePoint point = FindRevivePoint(std::max(old - kReviveRewind, 0.0f));
    m_passTime = point.seconds;
    PlaceOverRoad(point.roadsBack);
    if (RouteParent* route = RoadManager::Instance().routeParent.Get()) {
        route->MoveForward(-(old - m_passTime), m_forwardSpeed);
    }
    if (m_reviveAction) {
        After(1, *this, [this] {
            if (auto action = std::exchange(m_reviveAction, nullptr)) action();
        });
    }
    // Replaces the gravity that LeaveRoad worked out for the last gap. From 5 units up at gravity
    // 12 the ball needs about 0.9 s to come down, and the clock and route wait for it.
    m_fallTime = 0;
    m_gravity = kStartGravity;
    Object().Translate(kUp * kReviveLift);
    NoteTeleport();
    m_stopped = false;
    SetCanFall(true);
    // Makes the coming landing act as a first one, which turns movement and music back on, and
    // keeps OnTriggerExit from taking the lift for leaving a road.
    m_firstEnterRoad = true;
    if (MyDataManager::OtherChannel.Get() == "118_xinwanfa" && MyDataManager::OpenSettlementWndTimes.Get() > 1) {
        if (Wood* wood = actors.Wood.Get()) {
            wood->OnRevive();
            wood->ReduceHp(kReviveWoodRelief);
        }
    }
}

}  // namespace game::ball
