#include "ui/effects/track_mover.hpp"

#include <algorithm>
#include <utility>

#include "engine/gui/hit_test.hpp"
#include "engine/render/particle_system.hpp"

namespace game {
namespace {

constexpr float kSmallestSize = 0.01f;

/// With no more turning than this left to do, the icon points straight at its target.
constexpr float kAlignedSeconds = 0.01f;

Vec3 ScreenPoint(const SceneObject& target) {
    const auto area = Gui::ScreenArea(target);
    return {area ? area->Centre() : Vec2(target.Position()), TrackMover::kDepth};
}

}  // namespace

REGISTER_COMPONENT(TrackMover);

void TrackMover::Fields(FieldList& fields) {
    fields("moveVelocity", moveVelocity)("minVelocity", minVelocity)("maxVelocity", maxVelocity);
    fields("acceleration", acceleration)("rotateVelocity", rotateVelocity)("maxSize", maxSize);
}

void TrackMover::StartMove(SceneObject* target, EndType type, Callback<> destroyEvent) {
    m_destroyEvent = std::move(destroyEvent);
    if (type == EndType::UI_TF && !target) return Finish();

    m_flying = true;
    m_velocity = moveVelocity;
    m_endPos = type == EndType::UI_TF ? ScreenPoint(*target) : Vec3{};

    const Vec3 way = m_endPos - Object().Position();
    m_distance = glm::length(way);
    m_closingDistance = m_distance * 2 / 3;
    m_startAngle = AngleBetween(Object().Forward(), way);
    if (Normalized(way) == Vec3{}) Finish();
}

void TrackMover::Update(float dt) {
    if (!m_flying) return;

    const Vec3 direction = Object().Forward();
    const Vec3 towards = Normalized(m_endPos - Object().Position());
    const float angle = AngleBetween(direction, towards);
    const float closeness = InverseLerp(m_closingDistance, 0, m_distance);
    const bool aligned = angle / rotateVelocity <= kAlignedSeconds;

    // It could orbit a target inside its turning circle for ever.
    const bool tooNearToTurn = m_distance < 2 * m_velocity / Radians(rotateVelocity);
    Turn(aligned || tooNearToTurn ? angle : std::min(angle, rotateVelocity * dt), towards);
    SetParticleSize(aligned ? 1 - closeness : InverseLerp(m_startAngle, 0, angle));

    Object().SetPosition(Object().Position() + direction * m_velocity * dt);
    if (closeness > 0) m_velocity = std::min(m_velocity + acceleration * dt, maxVelocity);

    const float lastDistance = std::exchange(m_distance, glm::distance(Object().Position(), m_endPos));
    if (m_distance > lastDistance) m_velocity = std::max(m_velocity - acceleration * dt, minVelocity);
    if (m_distance < m_velocity * dt) Finish();
}

void TrackMover::Turn(float degrees, Vec3 towards) {
    // With the target dead ahead or behind, any axis would do: this one keeps the icon in the plane of the screen.
    const Vec3 axis = Normalized(glm::cross(Object().Forward(), towards));
    Object().SetRotation(glm::normalize(AngleAxis(degrees, axis == Vec3{} ? kForward : axis) * Object().Rotation()));
}

void TrackMover::SetParticleSize(float share) {
    if (auto* particles = Object().Get<ParticleSystem>()) {
        particles->minParticleSize = Lerp(kSmallestSize, maxSize, share);
    }
}

void TrackMover::Finish() {
    m_flying = false;
    std::exchange(m_destroyEvent, {})();
}

}  // namespace game
