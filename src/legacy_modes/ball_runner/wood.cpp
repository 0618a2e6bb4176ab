/*
 * Runs a log that follows a guide at an offset behind it and holds hp capped at 100. When the hp
 * fills up, the game stops and the log moves forward for two seconds before the revive window
 * opens. When it runs out, a log that had been showing plays its break and then returns to the
 * safe offset. Once the log has gone forward, it ignores the guide and the gain per second.
 */
#include "legacy_modes/ball_runner/wood.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "framework/game_log.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_hud.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"

namespace game::ball {

REGISTER_COMPONENT(Wood);

namespace {

constexpr int kFullHp = 100;
constexpr int kDangerHp = 50;
constexpr int kHpPerSecond = 5;
constexpr float kForwardUnits = 5;
constexpr float kForwardSeconds = 2;

Routine WoodForward() {
    if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->GoForward();
    // As long as the move in GoForward, so the revive window opens when the log has arrived.
    co_await Seconds{kForwardSeconds};
    RunHud::Get().ShowPauseButton(true);
    RunWindows::Get().Open(RunWindow::Revive);
    GameManager::Instance().OnDie();
}

}  // namespace

void StopGameWhileWoodFullHp() {
    StopGame();
    GameManager::Instance().Start(WoodForward());
    RunHud::Get().ShowPauseButton(false);
}

void Wood::Fields(FieldList& fields) {
    fields("rotate", m_rotate)("brokeAnim", m_brokeAnim)("obsEffectTs", m_ObsBrokenEffectTs);
    fields("obsEffect", m_ObsBrokenEffect)("soundPointEffectTs", m_SoundPointBrokenEffectTs);
    fields("soundPointEffect", m_SoundPointBrokenEffect);
}

void Wood::OnCreate() {
    m_currentOffsetTmp = SafeOffset;
    FollowGuideTmp();
    if (m_brokeAnim) m_brokeAnim->SetEnabled(false);
    m_showHp = m_lastShowHp = false;
}

void Wood::FollowGuideTmp() {
    const GudingTmp* anchor = PlayerMgr::Instance().GudingTmp.Get();
    // Once the log goes forward, placing it by the guide would undo the tween's movement.
    if (m_isGoForward || !anchor) return;
    const SceneObject& guide = anchor->Object();
    Object().SetLocalPosition(guide.LocalPosition() - kForward * m_currentOffsetTmp);
    Object().SetLocalRotation(guide.LocalRotation());
}

void Wood::AddHp(int value) {
    // Returning at the cap makes the game stop once per fill: 98 + 5 is cut to 100 and stops it,
    // and further gains end here.
    if (m_HP >= kFullHp) return;
    m_HP += value;
    if (m_HP >= kFullHp) {
        m_HP = kFullHp;
        StopGameWhileWoodFullHp();
    }
    CheckOffset(m_HP);
    RunHud::Get().SetHp(m_HP);
}

void Wood::ReduceHp(int value) {
    if (m_HP <= 0) return;
    m_HP = std::max(m_HP - value, 0);
    CheckOffset(m_HP);
    RunHud::Get().SetHp(m_HP);
}

void Wood::AddHpPerSecond(float dt) {
    if (m_isGoForward) return;
    m_currentTime += dt;
    // Time beyond the second is not carried over: with steps of 0.3 s, a gain comes every 1.2 s.
    // From 0 it takes twenty gains to fill the log.
    if (m_currentTime - m_lastTime < 1) return;
    AddHp(kHpPerSecond);
    m_lastTime = m_currentTime;
}

void Wood::SetRotate(bool on) {
    if (m_rotate) m_rotate->SetEnabled(on);
}

void Wood::GoForward() {
    m_isGoForward = true;
    TweenLocalPosition(Object(), Object().LocalPosition() + kForward * kForwardUnits, kForwardSeconds);
}

void Wood::CheckOffset(int hp) {
    if (hp <= 0) {
        m_showHp = false;
        // Only a log that has been above 50 since it last ran out is broken: 60, 10, 0 plays the
        // break, while 45, 0 does not. From 1 to 50 neither flag changes, so a log on show stays
        // so until it reaches 0.
        if (!m_lastShowHp) return;
        SetRotate(false);
        if (m_rotate) m_rotate->Object().SetLocalEuler({90, 0, 0});
        if (m_brokeAnim) m_brokeAnim->SetEnabled(true);
        m_unShowHpCor.Stop();
        m_unShowHpCor = Start(UnShowHpIE());
        m_lastShowHp = false;
    } else if (hp > kDangerHp) {
        m_showHp = m_lastShowHp = true;
    }
}

Routine Wood::UnShowHpIE() {
    co_await Seconds{0.4};
    UnShowHp();
}

void Wood::KillAllCore() {
    KillTweens(*this);
    m_unShowHpCor.Stop();
}

void Wood::ShowHpClose() {
    KillAllCore();
    GameLog::Debug("展示木头");
    // The offset moves nothing by itself, so each step of the ease also places the log.
    TweenValue(*this, m_currentOffsetTmp, UnSafeOffset, 1, [this](float offset) {
        m_currentOffsetTmp = offset;
        FollowGuideTmp();
    }).OnComplete(*this, [this] { GameLog::Debug("展示木头:{}", m_currentOffsetTmp); });
}

void Wood::UnShowHp() {
    // An ease from ShowHpClose that still ran would overwrite the safe offset set next.
    KillAllCore();
    m_currentOffsetTmp = SafeOffset;
    FollowGuideTmp();
    if (m_brokeAnim) {
        // Posed once at the start of its break, the log is whole again before the animator stops.
        m_brokeAnim->Play("broken");
        m_brokeAnim->Step(0);
        m_brokeAnim->SetEnabled(false);
    }
    SetRotate(true);
    FollowGuideTmp();
}

void Wood::PlayAt(const Handle<SceneObject>& effectTs, const Handle<ParticleSystem>& effect, const SceneObject& where) {
    // Moved before it plays, so the effect appears where the object was hit; either handle may be
    // missing without the other.
    if (effectTs) effectTs->SetPosition(where.Position());
    if (effect) effect->Play();
}

void Wood::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Object();
    const std::string& tag = other.Tag();
    if (tag == "Player") {
        if (Player* ball = PlayerMgr::Instance().CurrentPlayer.Get()) {
            const Vec3 scale = ball->Object().LocalScale();
            // Only the height is flattened; the width and depth stay as they were.
            ball->Object().SetLocalScale({scale.x, 0.1f, scale.z});
            if (ball->TuoWeiGo()) ball->TuoWeiGo()->SetActive(false);
        }
        // Disabling the rotater, unlike Stop, leaves its speed as it was.
        if (PlayerMgr::Instance().PlayerRotater) PlayerMgr::Instance().PlayerRotater->SetEnabled(false);
    } else if (tag == "Obstacle" || tag == "Ramp" || tag == "Depart") {
        object.SetActive(false);
        PlayAt(m_ObsBrokenEffectTs, m_ObsBrokenEffect, object);
    } else if (tag == "TutorialArrow") {
        object.SetActive(false);
    } else if (tag == "SoundPoint") {
        object.SetActive(false);
        PlayAt(m_SoundPointBrokenEffectTs, m_SoundPointBrokenEffect, object);
    }
}

}  // namespace game::ball
