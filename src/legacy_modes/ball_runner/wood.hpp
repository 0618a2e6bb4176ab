#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::ball {

class Rotater;

/// A log that rolls along behind the ball in one variant. Its danger grows with time and misses, shrinks with good
/// play; when full it rolls onto the ball, and when emptied from the danger band it breaks and mends.
class Wood final : public Component {
public:
    static constexpr float SafeOffset = 3.4f;
    static constexpr float UnSafeOffset = 2.0f;

    void Fields(FieldList& fields) override;

    void FollowGuideTmp();
    void AddHp(int value);
    void ReduceHp(int value);
    void AddHpPerSecond(float dt);
    void SetRotate(bool on);
    void GoForward();
    void OnRevive() { m_isGoForward = false; }
    void SetIsGoForward(bool on) { m_isGoForward = on; }
    void CheckOffset(int hp);

    /// Rolls the log up close behind the ball, and stops whatever offset move or mend is under way.
    void ShowHpClose();
    void KillAllCore();

    int HP() const { return m_HP; }
    bool ShowHp() const { return m_showHp; }
    bool IsGoForward() const { return m_isGoForward; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void UnShowHp();
    Routine UnShowHpIE();
    void PlayAt(const Handle<SceneObject>& effectTs, const Handle<ParticleSystem>& effect, const SceneObject& where);

    Handle<Rotater> m_rotate;
    Handle<Animator> m_brokeAnim;
    Handle<SceneObject> m_ObsBrokenEffectTs, m_SoundPointBrokenEffectTs;
    Handle<ParticleSystem> m_ObsBrokenEffect, m_SoundPointBrokenEffect;
    float m_currentOffsetTmp = 2.6f;
    bool m_isGoForward = false;
    int m_HP = 0;
    bool m_showHp = false, m_lastShowHp = false;
    RoutineHandle m_unShowHpCor;
    float m_currentTime = 0, m_lastTime = 0;
};

/// The log has reached the ball: the run stops, and the revive window follows once it has rolled over it.
void StopGameWhileWoodFullHp();

}  // namespace game::ball
