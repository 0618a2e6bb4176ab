/*
 * Moves the ball runner's camera by way of an anchor, the GudingTmp, which the virtual camera
 * follows and looks at in place of the ball. CameraMgr loads the camera, remembers its resting
 * pose, and tweens its offset or shifts the anchor sideways. GudingTmp copies the ball's movement
 * without its sideways steering, and LightWave places a strip of light by that same anchor. The
 * anchor has to exist before Attach runs, or the camera is left with no target.
 */
#include "legacy_modes/ball_runner/camera.hpp"

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/delay.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/wood.hpp"

namespace game::ball {

REGISTER_COMPONENT(GudingTmp);
REGISTER_COMPONENT(LightWave);

namespace {

constexpr float kLowOffsetY = 0.7f, kLowOffsetZ = -4.25f;
// With the wood in view the camera keeps the high offset's height but stands 3.5 units further
// back.
constexpr float kHighOffsetY = 4.1f, kHighOffsetZ = -7.5f, kWoodOffsetZ = -11;

/// How far below the anchor the light strip lies, and how far behind it waits.
constexpr float kLightWaveDrop = 0.29f;
constexpr float kLightWaveParkZ = 6;

Player* Ball() { return PlayerMgr::Instance().CurrentPlayer.Get(); }

}  // namespace

void CameraMgr::Attach() {
    if (!m_CMCamera) return;
    // With no ball the anchor has nothing to follow, so the camera keeps what it had.
    if (!PlayerMgr::Instance().CurrentPlayer) return GameLog::Error("当前Player对象为空！");
    SceneObject* anchor = PlayerMgr::Instance().GudingTmp ? &PlayerMgr::Instance().GudingTmp->Object() : nullptr;
    // It looks just ahead of the anchor, so that a lowered camera looks along the road rather than down at it.
    m_CMCamera->follow = m_CMCamera->lookAt = anchor;
}

// The first call creates the camera and records its resting pose; later calls only attach it to
// the present anchor. Either way LoadComplete is true on return.
void CameraMgr::LoadCMCamera() {
    if (m_CMCamera) {
        Attach();
        LoadComplete = true;
        return;
    }
    MainCamera = FindComponent<Camera>();
    const std::string name = MyDataManager::OtherChannel.Get() == "122_xinchangjing" ? "CMCamera3" : "CMCamera2";
    SceneObject& camera = Instantiate("InMap/" + name);
    m_CMCamera = &camera.Require<VirtualCamera>();
    Attach();
    LoadComplete = true;
    // These must be read before MoveUpSeeWood starts to change the offset, since MoveReset and the
    // hit shake go back to them.
    m_cacheFollowOffset = m_CMCamera->followOffset;
    m_cacheEluerAngle = camera.LocalEuler();
    m_cacheFOV = m_CMCamera->fieldOfView;
    MoveUpSeeWood();
}

Tween CameraMgr::TweenOffset(Vec3 to, float duration) {
    // The setter holds a handle, so a tween that outlives the camera does nothing. With no camera
    // an empty tween is returned.
    Handle<VirtualCamera> camera = m_CMCamera;
    if (!camera) return {};
    return TweenValue(*this, camera->followOffset, to, duration, [camera](Vec3 offset) {
        if (camera) camera->followOffset = offset;
    });
}

// The moves call this first, so that two of these stored tweens do not pull the offset in
// different directions.
void CameraMgr::KillAllTweenCore() {
    for (Tween* tween : {&m_tweenCoreCameraUp, &m_tweenCoreCameraReset, &m_tweenCoreCameraDown}) {
        tween->Kill();
        *tween = {};
    }
}

void CameraMgr::SetParent(SceneObject* parent) {
    if (m_CMCamera) m_CMCamera->Object().SetParent(parent);
}

void CameraMgr::MoveDown() {
    GameLog::Debug("MoveDown");
    KillAllTweenCore();
    if (!m_CMCamera) return;
    // The current x is kept, while MoveUp goes to the remembered one, so an x that
    // SetAssociatedPlayer set to 0 survives a move down.
    m_tweenCoreCameraDown = TweenOffset({m_CMCamera->followOffset.x, kLowOffsetY, kLowOffsetZ}, 0.6f);
}

void CameraMgr::MoveUp(float duration) {
    KillAllTweenCore();
    GameLog::Debug("MoveUp, ");
    m_tweenCoreCameraUp = TweenOffset({m_cacheFollowOffset.x, kHighOffsetY, kHighOffsetZ}, duration);
}

void CameraMgr::MoveUpSeeWood() {
    // Both conditions are needed: this channel, and a settlement window count of at least 2.
    if (MyDataManager::OtherChannel.Get() != "118_xinwanfa" || MyDataManager::OpenSettlementWndTimes.Get() < 2) return;
    KillAllTweenCore();
    GameLog::Debug("MoveUp, ");
    TweenOffset({m_cacheFollowOffset.x, kHighOffsetY, kWoodOffsetZ}, 1);
}

void CameraMgr::MoveReset(float duration) {
    KillAllTweenCore();
    m_tweenCoreCameraReset = TweenOffset(m_cacheFollowOffset, duration);
}

void CameraMgr::MoveLeftRightOffset(RoadCenter currentRoadCenter, RoadCenter nextRoadCenter, float delay, bool) {
    // Shifts that arrive during the delay of an earlier one are dropped, not queued.
    if (!m_canMoveLeftRightOffset) return;
    if (GudingTmp* anchor = PlayerMgr::Instance().GudingTmp.Get()) {
        // Each step between the enum's values moves the anchor half a unit, so two values that
        // differ by 2 shift it by 1. The shift adds to what earlier calls left.
        anchor->m_localPosX +=
            static_cast<float>(static_cast<int>(nextRoadCenter) - static_cast<int>(currentRoadCenter)) * 0.5f;
        anchor->ChangePercent = 0;
        anchor->OriLocalPos = anchor->Object().LocalPosition();
    }
    if (delay > 0) {
        m_canMoveLeftRightOffset = false;
        m_shiftBlock.RenewLife();
        After(delay, m_shiftBlock, [this] { m_canMoveLeftRightOffset = true; });
    } else {
        m_canMoveLeftRightOffset = true;
    }
}

void CameraMgr::ShokeCameraWhileHit() {
    // Hits during a shake are ignored, so the tilt never builds up.
    if (!m_canshokeCamera || !m_CMCamera) return;
    m_canshokeCamera = false;
    // The tilt is 0.1 degrees for 0.1 seconds. Both ends are worked out from the remembered angle,
    // not the current one, so repeated shakes cannot make the camera drift.
    m_CMCamera->Object().SetLocalEuler(m_cacheEluerAngle - Vec3(0.1f, 0, 0));
    After(0.1, m_shake, [this] {
        if (m_CMCamera) m_CMCamera->Object().SetLocalEuler(m_cacheEluerAngle);
        m_canshokeCamera = true;
    });
}

void CameraMgr::CreateGudingTmpGo() {
    const Player* ball = Ball();
    if (!ball) return;
    // The anchor shares the ball's parent, which lets ChangePosition copy the ball's local
    // position and rotation straight across.
    if (!m_gudingTmpGo) m_gudingTmpGo = &SceneObject::Create("GudingTmpGo", ball->Object().Parent());
    const Vec3 at = ball->Object().Position();
    // It starts level with the ball but at world x 0, wherever the ball is across the road.
    m_gudingTmpGo->SetPosition({0, at.y, at.z});
    m_gudingTmpGo->SetLocalRotation(ball->Object().LocalRotation());
    m_gudingTmpGo->Add<GudingTmp>();
}

namespace {

bool FixedCameraChannel() {
    const std::string channel = MyDataManager::OtherChannel.Get();
    return channel == "113_guding" || channel == "115_guding";
}

}  // namespace

void CameraMgr::SetAssociatedPlayer(SceneObject* target) {
    if (!FixedCameraChannel()) return;
    Handle<SceneObject> follow = target;
    // Kept apart from the handle, which can empty before the callback runs. A null argument means
    // going back to the anchor, whereas a target that has vanished since leaves the camera with
    // nothing to follow.
    const bool hasTarget = target != nullptr;
    After(0, m_follow, [this, follow, hasTarget] {
        GameLog::Debug("followTs: {}", follow ? follow->Name() : std::string("null"));
        if (!m_CMCamera) return;
        if (!hasTarget) return Attach();
        m_CMCamera->followOffset.x = 0;
        // Only follow changes; lookAt stays on what Attach gave it.
        m_CMCamera->follow = follow;
    });
}

void CameraMgr::UnAssociatedPlayer(const std::string&) {
    if (!FixedCameraChannel()) return;
    After(0, m_follow, [this] {
        if (m_CMCamera) m_CMCamera->follow = nullptr;
    });
}

// Runs until it is stopped from outside and looks the camera up every frame, so one loaded later
// is handled too.
Routine CameraMgr::ReduceYDamping() {
    while (true) {
        if (VirtualCamera* camera = m_CMCamera.Get(); camera && camera->damping.y >= 0) {
            // The step is per frame, not per second: a damping of 1 reaches 0 after about 200
            // frames and is held there. A negative value is left alone.
            camera->damping.y = std::max(camera->damping.y - 0.005f, 0.0f);
        }
        co_await NextFrame{};
    }
}

void GudingTmp::ChangePosition() {
    Player* ball = Ball();
    if (!ball) return;
    const SceneObject& object = ball->Object();
    const Vec3 at = object.LocalPosition();
    const float theta = ball->Roll();
    const float radius = PlayerMgr::Instance().Radius();
    const bool flying = ball->CanFlyUp();
    // On a level road the anchor takes the ball's height and remembers it, as the base for the
    // next tilted stretch.
    if (theta == 0) {
        Object().SetLocalPosition({m_localPosX, at.y, at.z});
        m_lastY = at.y;
    } else {
        // The sideways offset is turned by the roll to stay on the tilted road: an offset of 2 at
        // 30 degrees becomes about 1.73 across and 1 up.
        const float c = std::cos(glm::radians(theta)), s = std::sin(glm::radians(theta));
        if (!flying) {
            // While the ball is not flying, the height builds on the last level one rather than
            // the ball's own, which varies as it steers across the slope.
            Object().SetLocalPosition({m_localPosX * c, m_lastY + m_localPosX * s + radius, at.z});
        } else if (!ball->EnterEndRamp()) {
            Object().SetLocalPosition({m_localPosX * c, at.y + radius + m_localPosX * s, at.z});
        } else {
            // On the end ramp the anchor sits exactly at the ball, and the sideways offset is left
            // out.
            Object().SetLocalPosition(at);
        }
    }
    Object().SetLocalRotation(object.LocalRotation());
    // Called after the anchor has its new pose, which the wood is to follow.
    if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->FollowGuideTmp();
}

void GudingTmp::FixedUpdate(float) {
    const Player* ball = Ball();
    const RunWindows& windows = RunWindows::Get();
    if (!ball) return;
    // The anchor is moved here only in the air or while the run is still being prepared; otherwise
    // this update leaves it where it is.
    if (ball->CanFlyUp() || ball->CanFall() || windows.IsOpen(RunWindow::Prepare) ||
        windows.IsOpen(RunWindow::Loading)) {
        ChangePosition();
    }
}

void LightWave::ChangePosImm() {
    const GudingTmp* anchor = PlayerMgr::Instance().GudingTmp.Get();
    if (!anchor) return;
    Object().SetLocalPosition(anchor->Object().LocalPosition());
    Object().Translate(-kUp * kLightWaveDrop);
    const Player* ball = Ball();
    const IRoad* road = ball ? ball->CurrentRoad() : nullptr;
    // Off any road the strip is still moved to the anchor but keeps its last angle and width.
    if (!road) return;
    Object().SetLocalEuler(road->Object().LocalEuler());
    // The full width fits three lanes, so two lanes take 0.666 of it and one takes 0.333. A count
    // of 0 leaves the scale as it was.
    if (road->RoadCnt > 2) {
        Object().SetLocalScale({1, 1, 1});
    } else if (road->RoadCnt == 2) {
        Object().SetLocalScale({0.666f, 1, 1});
    } else if (road->RoadCnt == 1) {
        Object().SetLocalScale({0.333f, 1, 1});
    }
}

void LightWave::ChangePosByEnterRoad() {
    // Placing the strip in the middle of its sweep would make it jump, so a moving strip is placed
    // once it stops.
    if (!m_isMoving) return ChangePosImm();
    m_changePosCor.Stop();
    // The wait runs on the anchor, since Move switches the strip's own object off at its end. With
    // no anchor there is no wait, and the handle is cleared.
    m_changePosCor =
        PlayerMgr::Instance().GudingTmp ? PlayerMgr::Instance().GudingTmp->Start(PlaceOnceStopped()) : RoutineHandle{};
}

Routine LightWave::PlaceOnceStopped() {
    // The routine belongs to the anchor and may outlast the strip, hence the handle and the check
    // after each wait.
    Handle<LightWave> self = this;
    while (self && self->m_isMoving) co_await NextFrame{};
    if (self) self->ChangePosImm();
}

void LightWave::Show(float deltaTime, float delayTime) {
    Object().SetActive(true);
    // An earlier sweep is stopped first, or both would push the strip forward.
    m_moveCor.Stop();
    m_moveCor = Start(Move(deltaTime, delayTime));
}

Routine LightWave::Move(float deltaTime, float delayTime) {
    // The ratio is the share of the ball's speed at which the strip travels. With deltaTime 0.5
    // and delayTime 2 it is 0.25, so over 2 seconds the strip covers what the ball rolls in half a
    // second. With deltaTime 3 it is 1.5, which the next line brings down to 0.5.
    float ratio = delayTime > 0 ? deltaTime / delayTime : 0;
    if (ratio > 1) ratio -= 1;
    // A delay of 0 or less skips the sweep and goes straight to parking and hiding.
    for (float elapsed = 0; elapsed < delayTime;) {
        const Player* ball = Ball();
        // The pause window leaves the ball free to move but holds it still, and the strip is held with it.
        m_isMoving = ball && ball->CanMove() && !GameManager::Instance().PauseGame;
        if (m_isMoving) {
            const float dt = static_cast<float>(Time::Delta());
            // Time counts only while the ball moves, so a pause prolongs the sweep instead of
            // using it up.
            elapsed += dt;
            Object().Translate(kForward * (ball->ForwardSpeed() * ratio * dt));
        }
        co_await NextFrame{};
    }
    m_isMoving = false;
    if (const GudingTmp* anchor = PlayerMgr::Instance().GudingTmp.Get()) {
        // Parked 6 units behind the anchor, the strip starts its next sweep from there unless it
        // is placed anew.
        Object().SetLocalPosition(anchor->Object().LocalPosition() - kForward * kLightWaveParkZ);
    }
    Object().SetActive(false);
}

}  // namespace game::ball
