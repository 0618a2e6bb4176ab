/*
 * Drives what ball actors do besides spinning: a flight animation's speed, a hop between two
 * heights, and a shading offset. The flight speed changes through a message or direct calls, the
 * hop advances on each update while switched on, and the shading is set once, on the first frame.
 */
#include "legacy_modes/ball_runner/actions.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/message_bus.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"

namespace game::ball {

REGISTER_COMPONENT(PlayerFly);
REGISTER_COMPONENT(PlayerJump);
REGISTER_COMPONENT(PlayerBall1);

namespace {

constexpr float kFastFlight = 2, kNormalFlight = 1;
constexpr float kInRunViewOffset = 0, kPreviewViewOffset = 0.8f;

}  // namespace

void IPlayerAction::SetRotaterEnable(bool enable) {
    if (m_rotater) m_rotater->SetEnabled(enable);
}

void PlayerFly::Fields(FieldList& fields) {
    IPlayerAction::Fields(fields);
    fields("animator", m_animator);
}

void PlayerFly::OnFirstFrame() {
    MessageBus::AddListener("PlayerInAir", *this, [this](const std::any& data) { ModifyPlayerInAir(data); });
}

// The message must carry a bool, or any_cast throws. It writes the same parameter as FlySpeedUp
// and FlySpeedReset, so the latest write wins.
void PlayerFly::ModifyPlayerInAir(const std::any& data) {
    if (m_animator) m_animator->SetFloat("FlySpeed", std::any_cast<bool>(data) ? kFastFlight : kNormalFlight);
}

void PlayerFly::FlySpeedUp() {
    if (m_animator) m_animator->SetFloat("FlySpeed", kFastFlight);
}

void PlayerFly::FlySpeedReset() {
    if (m_animator) m_animator->SetFloat("FlySpeed", kNormalFlight);
}

void PlayerJump::Fields(FieldList& fields) {
    IPlayerAction::Fields(fields);
    fields("heightMax", m_heightMax)("heightMin", m_heightMin)("speed", m_speed);
}

void PlayerJump::Jump(float dt) {
    // Switching off freezes the ball at its present height, and the hop later resumes from there.
    if (!m_canJump) return;
    float p = m_percent;
    if (p < 1 && m_isUp) {
        p += m_speed * dt;
        m_percent = p;
    } else if (p >= 1) {
        // The turn at the top already descends in this same call: at speed 2 and dt 0.1, a percent
        // of 1.1 becomes 0.9. At the bottom, one call only flips the direction.
        m_isUp = false;
    }
    if (p > 0 && !m_isUp) {
        m_percent = p - m_speed * dt;
    } else if (p <= 0) {
        m_isUp = true;
    }
    // m_percent may overshoot 0 or 1 by a step; only the height is clamped.
    const float t = std::clamp(m_percent, 0.0f, 1.0f);
    Object().SetLocalPosition(m_heightMin + (m_heightMax - m_heightMin) * t);
}

void PlayerBall1::Fields(FieldList& fields) { fields("renderer", m_meshRenderer); }

void PlayerBall1::CheckInGame() {
    if (!m_meshRenderer) return;
    const float offset = GameManager::Instance().IsInGame ? kInRunViewOffset : kPreviewViewOffset;
    m_meshRenderer->SharedMaterial()->SetFloat("_ViewDirYOffset", offset);
}

}  // namespace game::ball
