#pragma once

#include "engine/animation/tween.hpp"
#include "engine/render/virtual_camera.hpp"
#include "framework/singleton.hpp"
#include "legacy_modes/ball_runner/road_pieces.hpp"

namespace engine {
class Camera;
}

namespace game::ball {

/// The ball run's camera: a virtual camera that follows the anchor on the road's centre line, and the scripted
/// moves of its offset.
class CameraMgr final : public Singleton<CameraMgr> {
public:
    void LoadCMCamera();
    void MoveDown();
    void MoveUp(float duration);
    void MoveUpSeeWood();
    void MoveReset(float duration);
    void KillAllTweenCore();
    /// Moves the virtual camera under another object.
    void SetParent(SceneObject* parent);

    /// Shifts the anchor by the change of road centre, unless a shift within `delay` seconds before forbids it.
    void MoveLeftRightOffset(RoadCenter currentRoadCenter, RoadCenter nextRoadCenter, float delay, bool);
    void ShokeCameraWhileHit();

    /// An anchor of its own beside the ball, for a rig that has none.
    void CreateGudingTmpGo();

    /// In the two fixed-camera variants: the camera follows that target, a frame later, on the road's centre line.
    void SetAssociatedPlayer(SceneObject* target);
    void UnAssociatedPlayer(const std::string&);

    /// Lets the camera catch up at once vertically, a little more each frame.
    Routine ReduceYDamping();

    VirtualCamera* CmCamera() const { return m_CMCamera.Get(); }

    bool LoadComplete = false;
    Handle<Camera> MainCamera;

private:
    void Attach();
    Tween TweenOffset(Vec3 to, float duration);

    Handle<VirtualCamera> m_CMCamera;
    Vec3 m_cacheFollowOffset{1, 1, 1};
    float m_cacheFOV = 60;
    Vec3 m_cacheEluerAngle{};
    Tween m_tweenCoreCameraUp, m_tweenCoreCameraReset, m_tweenCoreCameraDown;
    bool m_canMoveLeftRightOffset = true;
    bool m_canshokeCamera = true;
    Owner m_shiftBlock, m_shake, m_follow;
    Handle<SceneObject> m_gudingTmpGo;
};

/// The point the camera follows: on the current road's centre line, at the ball's height and depth.
class GudingTmp final : public Component {
public:
    void ChangePosition();
    void OnPlayerEnterRoad() { ChangePosition(); }

    float m_localPosX = 0;
    float ChangePercent = 0;
    Vec3 OriLocalPos{};

private:
    void FixedUpdate(float dt) override;

    float m_lastY = 0;
};

/// A strip of light laid on the road, which runs ahead of the ball for a while.
class LightWave final : public Component {
public:
    void Show(float deltaTime, float delayTime);
    void SetActive(bool active) { Object().SetActive(active); }
    void ChangePosByEnterRoad();
    void ChangePosImm();

    RoutineHandle m_moveCor;

private:
    void OnFirstFrame() override { Object().SetActive(false); }
    Routine Move(float deltaTime, float delayTime);
    Routine PlaceOnceStopped();

    RoutineHandle m_changePosCor;
    bool m_isMoving = false;
};

}  // namespace game::ball
