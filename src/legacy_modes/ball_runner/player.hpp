#pragma once

#include <list>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/signal.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/ring_data.hpp"

namespace engine {
class ParticleSystem;
}

namespace game::ball {

class IRoad;
class Rampway;
class IPlayerAction;
class IPlayerTrigger;

using SoundPointNode = std::list<std::shared_ptr<RingData>>::iterator;

/// The ball. It never moves forward: the route scrolls back beneath it, once a physics step, while the ball only
/// steers, falls between roads and flies off ramps. Its run clock counts the seconds that the route has scrolled.
class Player final : public Component {
public:
    enum class InRoadType { Left = 0, Middle = 1, Right = 2 };

    Player();
    ~Player() override;

    void Fields(FieldList& fields) override;

    void StartGame();
    void EndGame();
    void Revive();

    /// Puts the ball at the level's root, and the camera anchor, log and light strip beside it.
    void SetParent(SceneObject& parent);
    void SetCurrentNeedHitSoundPointRingData(std::optional<SoundPointNode> node);

    bool CanMove() const { return m_canMove; }
    void SetCanMove(bool canMove);
    bool CanFall() const { return m_canFall; }
    void SetCanFall(bool canFall);
    bool CanFlyUp() const { return m_canFlyUp; }
    void SetCanFlyUp(bool canFlyUp);

    void PlayMusic();
    void PlayMusicImm(float delay);
    void OnChangeDrageSensitive();
    void GotoEndRoad();
    void MoveForward();

    /// A death or a win has stopped the ball; it ignores both until it is revived.
    void Stop();
    bool IsStopped() const { return m_stopped; }
    bool HasWon() const { return m_won; }
    bool IsStarted() const { return m_playerStart; }

    /// Degrees of roll, as last set: exactly 0 on a flat road.
    float Roll() const { return m_roll; }

    bool EnterEndRamp() const { return m_enterEndRamp; }
    bool EnterRoadEnd() const { return m_enterRoadEnd; }
    float ForwardSpeed() const { return m_forwardSpeed; }
    int CurrentRoadNumber() const { return m_currentRoadNumber; }
    float PassTime() const { return m_passTime; }
    IRoad* CurrentRoad() const { return m_currentRoad.Get(); }
    IPlayerAction* PlayerAction() const { return m_PlayerAction.Get(); }
    SceneObject* TuoWeiGo() const { return m_tuoWeiGo.Get(); }
    ParticleSystem* SpeedUpEffect() const { return m_speedUpEffect.Get(); }
    const std::optional<SoundPointNode>& CurrentNeedHitSoundPoint() const { return m_currentNeedHitSoundPointRingData; }
    void SetAutoRun(bool on) { m_isAutoRun = on; }

    /// The cached handler of that kind, made on first use and kept for the run.
    template <class T>
    T& PlayerTriggerCall() {
        auto& cached = m_playerTriggerDic[typeid(T)];
        if (!cached) cached = std::make_unique<T>();
        return static_cast<T&>(*cached);
    }

    void OnHitSoundPoint(const RingData& touched);
    void CheckMissSoundPoint(float dt);
    void CheckObstacle();
    void AutoRun();
    void AutoRunTween(Vec3 direction);

    /// Pushes the ball back out of the front of what it ran into, or out of the side of a split box.
    void CheckObstacleOverlay(Collider& collider);
    void CheckDepartOverlay(Collider& collider);

    /// Raises the ball a hundredth of a unit a frame, until it has risen that far.
    Routine LoopUp(float end);

    /// What the stage's colour themes may recolour on this actor, with the colour property of each.
    std::vector<MaterialRef> ChangeColorMats;
    std::vector<std::string> ChangeColorNames;
    std::vector<TextureRef> changeColorTextures;

    /// Runs every landing on a road.
    Signal<> OnFallComplete;

    /// Set by what killed the ball, to undo after a revive.
    std::function<void()> m_reviveAction;
    bool m_isEnterTurntableFan = false;
    float m_lastSoundPointExpEffectTime = -1;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void FixedUpdate(float dt) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    struct RevivePoint {
        float seconds = 0;
        int roadsBack = 0;
    };
    RevivePoint FindRevivePoint(float seconds) const;
    void PlaceOverRoad(int roadsBack);

    void RegisterDrag();
    void Land(IRoad& road, SceneObject& block);
    void LeaveRoad(IRoad& road);
    void EnterRamp(Rampway& ramp);
    void LandOnFan(SceneObject& object);
    void TouchSoundPoint(SceneObject& object);
    void FallOffRoad(SceneObject& fallTrigger);
    void RoadEndStep();
    void FlyStep(float dt);
    void FallStep(float dt);
    void SetRoll(float degrees);
    void ShowTail(bool shown);
    void Advance(SoundPointNode missedOrHit);
    void ResetJudgementAfter(int passedMs);
    void CancelDelayedFall() { m_delayFallWait.RenewLife(); }

    Routine DelayPlayMusic(float delay);
    Routine AutoRunMove(Vec3 direction);
    Routine Win(float seconds);

    Handle<ParticleSystem> m_landEffect, m_explodEffect, m_speedUpEffect;
    Handle<SceneObject> m_tuoWeiGo;
    Handle<IPlayerAction> m_PlayerAction;

    bool m_playerStart = false;
    bool m_canMove = false;
    bool m_canFall = false;
    bool m_canFlyUp = false;
    bool m_enterEndRamp = false;
    bool m_enterRoadEnd = true;
    bool m_exitLastRoadBeforeEnterRoadEnd = false;
    bool m_stopped = false;
    bool m_won = false;
    float m_forwardSpeed = 0;
    float m_fallTime = 0;
    float m_gravity = 12;
    float m_flySpeed = 3;
    float m_DownForce = 0.0565f;
    int m_currentRoadNumber = 1;
    int m_lastRoadNumber = 1;
    float m_fall_v0 = 0;
    float m_passTime = 0;
    bool m_isAutoRun = false;
    bool m_firstEnterRoad = true;
    float m_roll = 0;
    Handle<IRoad> m_currentRoad, m_lastExitRoad;
    Handle<Rampway> m_currentRampway;
    float m_flyDownTime = 0;
    float m_flyGravity = 0;
    float halfNeedTime = 0;
    float totalTime = 0;
    float m_fly_v0 = 0;

    /// Lane pieces touched, by road: a road is landed on with its first piece and left with its last.
    std::map<const IRoad*, int> m_roadContacts;
    std::map<std::type_index, std::unique_ptr<IPlayerTrigger>> m_playerTriggerDic;

    // The judgement of the notes.
    float m_errorOffsetTime = 0.1f;
    float m_resetHitSoundPointTime = 0.2f;
    bool m_hitSoundPoint = false;
    float m_hitSoundPointTime = 0;
    std::optional<SoundPointNode> m_currentNeedHitSoundPointRingData;
    float m_currentNeedHitSoundPointRingDataStartTime = 0;
    bool m_canAutoMove = false;
    InRoadType m_inRoadType = InRoadType::Middle;
    float m_autoRunSpeed = 6;

    Owner m_delayFallWait, m_playMusicWait, m_autoRunWait, m_tailWait, m_dragOwner;
};

/// Ends the run as a death: the ball stops, the revive window opens and the score pays for it.
void StopGameAndRevive();

/// Stops the ball, the music and the steering.
void StopGame();

/// Shows the HUD that the level's loading left hidden and sets the current ball going.
void PlayerStart();

}  // namespace game::ball
