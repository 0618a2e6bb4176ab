#include "gameplay/player/player_move.hpp"

#include "engine/core/time.hpp"
#include "engine/render/virtual_camera.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/global_data.hpp"
#include "gameplay/player/player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/road_obj.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "gameplay/run/run_hud.hpp"

namespace game {
namespace {

/// Seconds in which the model rights itself for a hop, or takes up and leaves the bar's lean.
constexpr double kQuickTurnSeconds = 0.1;

/// A note that falls on the very edge of a frame must not land a frame after the next end box has fired.
constexpr double kLandingSlackSeconds = 1e-4;

constexpr float kRollDegreesRight = -15;
constexpr float kRollDegreesLeft = 10;

}  // namespace

void PlayerMove::Reset() {
    const GlobalDataManager& tuning = GlobalDataManager::Instance();
    rightOffset = tuning.GetFloat("PlayRoadOffset", 1);
    leftOffset = -rightOffset;
    DragSensitive = tuning.GetFloat("DragSensitive", 8);
    DG_DragRotation = tuning.GetFloat("DG_DragRotation", 45);
    DG_RotationDeadAngle = tuning.GetFloat("DG_RotationDeadAngle", 45);
    DG_RotationSpeed = tuning.GetFloat("DG_RotationSpeed", 50);
    DG_StartAngle = tuning.GetFloat("DG_StartAngle", 15);
    Speed = QV::RoadManager::speed;
    m_player = &Object().Require<QV::Player>();
    UseNormalDrag();
}

void PlayerMove::Update(float) {
    MyInputManager::Instance().MyUpdate();

    // This frame's music was mixed before anything could start or stop the run.
    if (m_wasRunning) m_owed += Time::Delta();
    m_lastStep = 0;
    if (!IsRunning() || m_owed == 0) return;

    if (MyDataManager::isAutoRun) SteerByChart();
    m_lastStep = std::exchange(m_owed, 0);
    m_clock += m_lastStep;
    const auto dt = static_cast<float>(m_lastStep);
    Balance(dt);
    Roll(dt);
    if (CurrentEndSpeed != 0) return RunOut(dt);
    Push(dt);
    MoveForward(m_lastStep * Speed);
    Hop(dt);
    Sink(dt);
}

void PlayerMove::Jump(float value, float dis, float jumpTime, float targetY) {
    isJumping = true;
    if (Model().LocalRotation() != kNoRotation) TurnModel({}, kQuickTurnSeconds);
    m_player->JumpEffActive(false);
    // A hop that does not rise, met while the last one is still in the air, first puts the rider where that one would
    // have landed. Coming down, the rider then surfs it as if on the water. Still rising from below, as onto higher
    // lanes whose strip throws it, the new hop would count as landed at once, below its height, and be lost.
    if (dis <= 0 && (Object().Position().y > m_restY || m_inAir) && JumpOverAction) Land();
    m_inAir = true;

    jumpSpeed = value;
    m_restY = targetY;
    isDown = dis <= 0;
    // The trigger was met somewhere within the last step. Counting from its start, a hop never ends after the next one
    // has begun.
    endTime = m_clock - m_lastStep + jumpTime;
    if (jumpTime > 0) m_currentJumpSpeed += dis / jumpTime + value * 0.5f * jumpTime;
}

void PlayerMove::Hop(float dt) {
    if (!m_inAir) return;
    m_currentJumpSpeed -= dt * jumpSpeed;
    const float height = Object().Position().y + dt * m_currentJumpSpeed;
    const bool touchesDown = isDown && height <= m_restY;
    if (touchesDown || m_clock + kLandingSlackSeconds >= endTime) return Land();
    SetHeight(height);
}

void PlayerMove::Land() {
    SetHeight(m_restY);
    m_inAir = false;
    m_currentJumpSpeed = 0;
    endTime = 0;
    // Only a hop that a piece started hands the rider back to the water.
    if (!JumpOverAction) return;
    isJumping = false;
    std::exchange(JumpOverAction, {})();
    m_player->JumpEffActive(true);
}

void PlayerMove::Settle() {
    isJumping = m_inAir = false;
    m_currentJumpSpeed = 0;
    m_restY = Object().Position().y;
}

void PlayerMove::Sink(float dt) {
    if (m_currentFallSpeed == 0) return;
    const float height = Object().Position().y;
    if (height >= m_restY) return SetHeight(height - dt * m_currentFallSpeed);
    m_currentFallSpeed = 0;
    SetHeight(m_restY);
}

void PlayerMove::StartJumpSingleRoad(float speed, float time) {
    LRMoveSpeed = speed;
    LRMoveSpeedTime = m_clock - m_lastStep + time;
}

void PlayerMove::Push(float dt) {
    if (LRMoveSpeed == 0) return;
    MoveSideways(-dt * LRMoveSpeed);
    if (m_clock > LRMoveSpeedTime) LRMoveSpeed = 0;
}

void PlayerMove::RunOut(float dt) {
    CurrentEndSpeed -= dt * EndSpeed;
    MoveForward(dt * CurrentEndSpeed);
    if (CurrentEndSpeed > 0) return;
    CurrentEndSpeed = 0;
    m_player->GameOver();
    isOver = true;
    Log::Error("CurrentEndSpeed over0");
}

void PlayerMove::SetDead(bool dead) {
    isDead = dead;
    if (dead) return;
    Settle();
    JumpOverAction = {};
    LRMoveSpeed = 0;
}

void PlayerMove::UseNormalDrag() {
    MyInputManager::Instance().SetDragHandler({*this, [this](float delta) { NormalDrag(delta); }});
}

void PlayerMove::UseRotationDrag() {
    MyInputManager::Instance().SetDragHandler({*this, [this](float delta) { RotationDrag(delta); }});
}

// A finger that goes on dragging under the pause window must not move the rider that the pause holds.
void PlayerMove::NormalDrag(float delta) {
    if (!MyDataManager::isAutoRun && !isPause) MoveSideways(delta * DragSensitive);
}

// Nor tilt it on a bar.
void PlayerMove::RotationDrag(float delta) {
    if (MyDataManager::isAutoRun || isPause) return;
    isRotation = true;
    Model().SetLocalEuler(Model().LocalEuler() - kForward * (DG_DragRotation * delta));
}

void PlayerMove::Roll(float dt) {
    if (!RotatePlayer || isJumping) return;
    // With "up" all but along the heading, the least sideways drift is a full lean.
    const Vec3 heading = Normalized({MyInputManager::Instance().DeltaMove() * 0.1f, 0, Speed});
    const Quat lean = LookRotation(heading, Object().Forward());
    Vec3 angles = EulerAngles(Slerp(Model().LocalRotation(), lean, Damp(0.04f, 0.5f, dt)));
    angles.z = Clamp(SignedAngle(angles.z), kRollDegreesRight, kRollDegreesLeft);
    Model().SetLocalEuler(angles);
}

float PlayerMove::Tilt() const { return SignedAngle(Model().LocalEuler().z); }

void PlayerMove::StartDangang(RoadObj& bar, bool isRevive) {
    isRotation = false;
    if (!isRevive) UseRotationDrag();
    dangangRoadObj = &bar;
    TurnModel({0, 0, DG_StartAngle}, kQuickTurnSeconds).OnComplete(*this, [this] {
        isRotation = true;
        RotatePlayer = false;
        RunHud::Get().SetDangangAcitive(true);
    });
}

void PlayerMove::Enddangang() {
    RunHud::Get().SetDangangAcitive(false);
    dangangRoadObj = nullptr;
    TurnModel({}, kQuickTurnSeconds).OnComplete(*this, [this] {
        RotatePlayer = true;
        isRotation = false;
        UseNormalDrag();
    });
}

void PlayerMove::Balance(float dt) {
    if (!isRotation || !dangangRoadObj || MyDataManager::isAutoRun) return;
    const float tilt = Tilt();
    Vec3 angles = Model().LocalEuler();
    angles.z += (tilt >= 0 ? dt : -dt) * DG_RotationSpeed;
    RunHud::Get().RefreshDangang(angles.z);
    Model().SetLocalEuler(angles);
    if (std::abs(tilt) <= DG_RotationDeadAngle) return;

    m_player->Dead({.DeadType = EDeadType::Dangang, .owner = dangangRoadObj, .param = "play"});
    isRotation = false;
    MyInputManager::Instance().SetDragHandler({});
}

SceneObject& PlayerMove::Model() const { return *m_player->modelNode; }

Tween PlayerMove::TurnModel(Vec3 degrees, double seconds) { return TweenLocalRotation(Model(), degrees, seconds); }

void PlayerMove::MoveSideways(float distance) {
    Vec3 position = Object().Position();
    position.x = Clamp(position.x + distance, leftOffset, rightOffset);
    Object().SetPosition(position);
}

void PlayerMove::MoveForward(double distance) {
    Vec3 position = Object().Position();
    const bool movedByOthers = position.z != static_cast<float>(m_z);
    m_z = (movedByOthers ? position.z : m_z) + distance;
    position.z = static_cast<float>(m_z);
    Object().SetPosition(position);
}

void PlayerMove::SetHeight(float y) {
    const Vec3 position = Object().Position();
    Object().SetPosition({position.x, y, position.z});
}

}  // namespace game
