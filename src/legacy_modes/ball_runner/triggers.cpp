/*
 * Carries out what the ball's touch on a marker sets off: bending the world, moving the camera,
 * stopping the game or giving a speed-up. HandleEnter acts at once, and what takes time is left to
 * tweens, or to routines that look at the ball and the run's state frame by frame. The size of the
 * bend is eased by HandleEnter, while its start distance is moved by the two Open routines; both
 * write to the current render settings.
 */
#include "legacy_modes/ball_runner/triggers.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/game_log.hpp"
#include "gameplay/effects/modify_color.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"
#include "legacy_modes/ball_runner/wood.hpp"

namespace game::ball {
namespace {

constexpr float kCameraBackSeconds = 1.3f;
constexpr float kSpeedUpSpin = 2;
constexpr int kSpeedUpWoodRelief = 50;
constexpr float kSpeedUpLength = 7;
constexpr float kSpeedUpResetSeconds = 3;
constexpr float kSpeedUpRearmSeconds = 0.8f;

Player* Ball() { return PlayerMgr::Instance().CurrentPlayer.Get(); }

}  // namespace

void PlayerTriggerChangeColor::HandleEnter(Collider&) {
    if (ModifyColorManager* colours = ModifyColorManager::Instance.Get()) {
        colours->SetColor(ModifyColorManager::CalColorNoUse(colours->LastColorIndex()));
    }
}

void PlayerTriggerCurvedStart::HandleEnter(Collider& other) {
    const CurvedStart* curve = other.Object().Get<CurvedStart>();
    if (!curve) return;
    // The world bends rightwards for a positive x; a size to the left is the other way round.
    const auto bendTo = [this](Axis axis, float to) {
        // Captures the axis by value and is itself copied into the tween, which runs on after this
        // method returns.
        const auto component = [axis]() -> float& {
            Vec2& bend = RenderSettings::Current().bend;
            return axis == Axis::X ? bend.x : bend.y;
        };
        Tween& tween = axis == Axis::X ? m_leftRightTween : m_upDownTween;
        // There is one tween per axis: a second on the same axis would fight the first over one
        // value, while the other axis may go on easing.
        tween.Kill();
        tween = TweenTo(
            m_tweens, [component] { return component(); }, [component](float value) { component() = value; }, to,
            m_duration);
    };
    for (const RoadDirection direction : curve->RoadDirectionList) {
        switch (direction) {
            case RoadDirection::Left:
            case RoadDirection::Right:
                // Sizes add up from marker to marker: two lefts give a size of 2 and a bend of -2,
                // and a right after them brings the bend back to -1.
                m_CurrentLeftRightSize += direction == RoadDirection::Left ? m_LeftRightValue : -m_LeftRightValue;
                bendTo(Axis::X, -m_CurrentLeftRightSize);
                break;
            case RoadDirection::Up:
            case RoadDirection::Down:
                m_CurrentUpDownSize += direction == RoadDirection::Up ? m_UpDownValue : -m_UpDownValue;
                bendTo(Axis::Y, m_CurrentUpDownSize);
                break;
            case RoadDirection::None: break;
        }
    }
}

namespace {

/// One frame's move of the start of the bend toward the eye, faster the longer the ball has rolled since `since`.
/// False once it is there, or there is no ball.
bool BringBendStartIn(float since) {
    float& start = RenderSettings::Current().bendStart;
    const Player* ball = Ball();
    if (start <= 0 || !ball) return false;
    // The step grows with time: at speed 10 and 0.02 s a frame it is 0.4 two seconds after `since`
    // and 0.8 after four. The last step may end below zero.
    start -= (ball->PassTime() - since) * ball->ForwardSpeed() * static_cast<float>(Time::Delta());
    return true;
}

}  // namespace

Routine PlayerTriggerCurvedStart::OpenLeftRight(int endTime) {
    while (BringBendStartIn(m_cachePassTime)) co_await NextFrame{};
    while (Ball() && Ball()->PassTime() * 1000 < static_cast<float>(endTime)) co_await NextFrame{};
    if (!Ball()) co_return;
    // Counting anew from here lets the bend move out slowly at first and then gather speed,
    // however long the ball has already rolled.
    const float noted = Ball()->PassTime();
    float& start = RenderSettings::Current().bendStart;
    while (start < m_Offset && Ball()) {
        start += (Ball()->PassTime() - noted) * Ball()->ForwardSpeed() * static_cast<float>(Time::Delta());
        co_await NextFrame{};
    }
}

Routine PlayerTriggerCurvedStart::OpenUpDown() {
    while (BringBendStartIn(m_cachePassTime)) co_await NextFrame{};
}

void PlayerTriggerDepart::HandleEnter(Collider&) { StopGameAndRevive(); }

void PlayerTriggerDepartEnd::HandleEnter(Collider&) { CameraMgr::Instance().MoveReset(kCameraBackSeconds); }

void PlayerTriggerDepartFront::HandleEnter(Collider& other) {
    // The camera goes down for the first box only; later ones still reach departData and are
    // hidden.
    if (!std::exchange(m_isCamMoveDown, true)) CameraMgr::Instance().MoveDown();
    RoadManager::Instance().departData.OnDepartFront();
    other.Object().SetActive(false);
}

// Entering hides the box, so an exit is not expected and is logged.
void PlayerTriggerDepartFront::HandleExit(Collider&) { GameLog::Error("the split box's front was left"); }

void PlayerTriggerHam::HandleEnter(Collider&) { CameraMgr::Instance().MoveDown(); }

void PlayerTriggerHam::HandleExit(Collider&) { CameraMgr::Instance().MoveReset(kCameraBackSeconds); }

void PlayerTriggerObstacle::HandleEnter(Collider& other) {
    StopGameAndRevive();
    if (Player* ball = Ball()) ball->CheckObstacleOverlay(other);
}

void PlayerTriggerSpeedUp::HandleEnter(Collider& other) {
    // Only a marker whose SpeedUp has CanSpeedUp off is refused here; one without a SpeedUp
    // passes.
    if (const SpeedUp* speedUp = other.Object().Get<SpeedUp>(); speedUp && !speedUp->CanSpeedUp) return;
    if (!m_state->canTrigger) return GameLog::Debug("m_canTrigger:{}", m_state->canTrigger);
    if (m_Cor.Running()) GameLog::Debug("m_Cor Stop");
    // The earlier reset must end before the timer goes back to 0, or two routines would advance
    // the same state and the timer would run at double speed.
    m_Cor.Stop();
    m_state->canTrigger = false;
    CameraMgr::Instance().MoveUp(m_startTime);
    m_state->timing = 0;
    m_Cor = GameManager::Instance().Start(Reset(m_state));
    Player* ball = Ball();
    if (ball && ball->SpeedUpEffect()) ball->SpeedUpEffect()->Play();
    if (Rotater* spin = PlayerMgr::Instance().PlayerRotater.Get()) spin->AddRotateSpeed(kSpeedUpSpin);
    MessageBus::Send("PlayerInAir", true);
    if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->ReduceHp(kSpeedUpWoodRelief);
}

// One timer serves both waits, so the trigger rearms at 0.8 s and the effect ends at 7 s, not 7.8.
// A second touch at 3 s starts the timer over, and the effect then ends at 10 s. Paused frames add
// nothing, and an open revive window ends both waits at once.
Routine PlayerTriggerSpeedUp::Reset(std::shared_ptr<State> state) {
    const auto reviving = [] { return RunWindows::Get().IsOpen(RunWindow::Revive); };
    while (true) {
        if (!GameManager::Instance().PauseGame) state->timing += static_cast<float>(Time::Delta());
        if (state->timing >= kSpeedUpRearmSeconds || reviving()) break;
        co_await NextFrame{};
    }
    // Set before the ball is looked up, so the trigger is armed again even when no ball is left.
    state->canTrigger = true;
    while (true) {
        if (!GameManager::Instance().PauseGame) state->timing += static_cast<float>(Time::Delta());
        if (!(GameManager::Instance().PauseGame || state->timing < kSpeedUpLength) || reviving()) break;
        co_await NextFrame{};
    }
    Player* ball = Ball();
    if (!ball || !ball->SpeedUpEffect()) co_return;
    GameLog::Debug("_Reset");
    ball->SpeedUpEffect()->Stop();
    CameraMgr::Instance().MoveReset(kSpeedUpResetSeconds);
    if (Rotater* spin = PlayerMgr::Instance().PlayerRotater.Get()) spin->ResetRotateSpeed(kSpeedUpResetSeconds);
    MessageBus::Send("PlayerInAir", false);
}

}  // namespace game::ball
