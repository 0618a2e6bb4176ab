#pragma once

#include "engine/animation/tween.hpp"
#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

class RoadObj;
namespace QV {
class Player;
}

/// Moves the surfer: forward with the song, sideways with the finger, and through the hops that the road starts.
/// It runs for exactly as long as the music plays, and times hops and pushes on that clock, so a pause holds them too.
class PlayerMove final : public Component {
public:
    /// Starts a hop under the gravity `value` that rises by `dis` and lands at `targetY` after `jumpTime` seconds.
    void Jump(float value, float dis, float jumpTime, float targetY);

    /// Pushes the player to the left, or with a negative speed to the right, for that many seconds.
    void StartJumpSingleRoad(float speed, float time);

    /// Sinks at a steady speed to the height of the last landing.
    void Fall(float downspeed) { m_currentFallSpeed = downspeed; }
    void JumpFall(float value) { jumpSpeed = value; }

    /// On a balance bar (dangang) the finger tilts the player instead of steering.
    void StartDangang(RoadObj& bar, bool isRevive);
    void Enddangang();

    /// The two ways of taking a drag, and the calls that hand the finger to either.
    void NormalDrag(float delta);
    void RotationDrag(float delta);
    void UseNormalDrag();
    void UseRotationDrag();

    /// Coming back to life ends any hop or push, at the height where the player then stands.
    void SetDead(bool dead);

    bool IsRunning() const { return isStart && !isDead && !isOver && !isPause; }

    /// Degrees, from -180 to 180. Leaning left is positive.
    float Tilt() const;

    bool isStart = false;
    bool isDead = false;
    bool isOver = false;
    bool isPause = false;
    bool isJumping = false;

    /// Units a second.
    float Speed = 0;

    /// The speed of the run-out, 0 before it, and what that loses each second.
    float CurrentEndSpeed = 0;
    float EndSpeed = 0;

    /// What the hop under way does when it lands.
    Callback<> JumpOverAction;

    /// Units steered, and degrees tilted, by a drag across the whole screen.
    float DragSensitive = 0;
    float DG_DragRotation = 0;

    /// From this moment on, a tap ends the developers' auto-run.
    double AutoCloseTime = 1;

    /// The bar being ridden, if any.
    Handle<RoadObj> dangangRoadObj;

private:
    void OnCreate() override { Reset(); }
    void OnEnable() override { Settle(); }
    void Update(float dt) override;
    void LateUpdate(float) override { m_wasRunning = IsRunning(); }

    void Reset();
    void Settle();
    SceneObject& Model() const;
    Tween TurnModel(Vec3 degrees, double seconds);

    void Balance(float dt);
    void Roll(float dt);
    void RunOut(float dt);
    void Push(float dt);
    void Hop(float dt);
    void Sink(float dt);
    void Land();

    void MoveSideways(float distance);
    void MoveForward(double distance);
    void SetHeight(float y);

    void SteerByChart();
    void GlideTo(float x, double seconds, bool turnBack);

    Handle<QV::Player> m_player;

    /// Seconds of music that the player has moved through, how many of them in this frame, and how many are still due.
    double m_clock = 0;
    double m_lastStep = 0;
    double m_owed = 0;
    bool m_wasRunning = false;

    /// Summed in single precision, the forward position would drift off the notes within a song.
    double m_z = 0;

    float leftOffset = 0;
    float rightOffset = 0;
    bool RotatePlayer = true;
    Tween m_glide;

    bool m_inAir = false;
    bool isDown = false;
    float jumpSpeed = 10;
    float m_currentJumpSpeed = 0;
    float m_currentFallSpeed = 0;
    float m_restY = 0;
    double endTime = 0;

    float LRMoveSpeed = 0;
    double LRMoveSpeedTime = 0;

    bool isRotation = false;
    float DG_RotationSpeed = 0;
    float DG_RotationDeadAngle = 0;
    float DG_StartAngle = 0;

    size_t m_currentReadIndex = 0;
};

}  // namespace game
