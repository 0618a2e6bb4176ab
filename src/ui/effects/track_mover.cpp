/*
 * Flies an object to a point fixed at the start of the move, turning, resizing and changing speed
 * frame by frame. StartMove records the end point, the distance and the angle to turn, against
 * which Update measures its progress. Both end in Finish, which stops the movement and calls back.
 */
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

    isStart = true;
    currentVelocity = moveVelocity;
    // The target's place is read once, so one that moves later is not followed.
    endPos = type == EndType::UI_TF ? ScreenPoint(*target) : Vec3{};

    const Vec3 way = endPos - Object().Position();
    currentDistance = glm::length(way);
    // Over the last two thirds of the way the icon speeds up and, once aligned, shrinks. For a
    // distance of 900 this is 600, and closeness is 0 there, 0.5 at 300 and 1 at the target.
    changePointSizeDis = currentDistance * 2 / 3;
    startAngle = AngleBetween(Object().Forward(), way);
    // Already at the target there is no direction to steer by. This comes after isStart is set, as
    // Finish has to clear it again.
    if (Normalized(way) == Vec3{}) Finish();
}

void TrackMover::Update(float dt) {
    if (!isStart) return;

    const Vec3 direction = Object().Forward();
    const Vec3 towards = Normalized(endPos - Object().Position());
    const float angle = AngleBetween(direction, towards);
    const float closeness = InverseLerp(changePointSizeDis, 0, currentDistance);
    const bool aligned = angle / rotateVelocity <= kAlignedSeconds;

    // It could orbit a target inside its turning circle for ever.
    const bool tooNearToTurn = currentDistance < 2 * currentVelocity / Radians(rotateVelocity);
    // The turning circle's diameter is twice the speed over the turn rate in radians: about 255 at
    // speed 400 and 180 degrees a second. Nearer than that, the whole angle is turned at once;
    // otherwise a frame of 0.02 s turns at most 3.6 degrees.
    Turn(aligned || tooNearToTurn ? angle : std::min(angle, rotateVelocity * dt), towards);
    // While turning, the share grows with the angle already covered: from 90 degrees at the start,
    // 45 left gives 0.5.
    SetParticleSize(aligned ? 1 - closeness : InverseLerp(startAngle, 0, angle));

    // Uses the direction from before this frame's turn, so the turn shows in the movement one
    // frame later.
    Object().SetPosition(Object().Position() + direction * currentVelocity * dt);
    if (closeness > 0) currentVelocity = std::min(currentVelocity + acceleration * dt, maxVelocity);

    const float lastDistance = std::exchange(currentDistance, glm::distance(Object().Position(), endPos));
    // Moving away from the target, the icon slows down, which also tightens its turning circle.
    if (currentDistance > lastDistance) currentVelocity = std::max(currentVelocity - acceleration * dt, minVelocity);
    // Arrival means less than one frame's step is left, 12 pixels at speed 600 and 0.02 s. The
    // icon is not moved onto the point itself, so EndPos gives the exact place.
    if (currentDistance < currentVelocity * dt) Finish();
}

void TrackMover::Turn(float degrees, Vec3 towards) {
    // With the target dead ahead or behind, any axis would do: this one keeps the icon in the plane of the screen.
    const Vec3 axis = Normalized(glm::cross(Object().Forward(), towards));
    // Multiplying from the left turns about a world axis, as the cross product is in world space.
    // Normalising keeps rounding errors from building up over many frames.
    Object().SetRotation(glm::normalize(AngleAxis(degrees, axis == Vec3{} ? kForward : axis) * Object().Rotation()));
}

void TrackMover::SetParticleSize(float share) {
    if (auto* particles = Object().Get<ParticleSystem>()) {
        particles->minParticleSize = Lerp(kSmallestSize, maxSize, share);
    }
}

void TrackMover::Finish() {
    isStart = false;
    // The callback is taken out before it runs, so it is called once per move and may itself start
    // a new move without losing the new callback.
    std::exchange(m_destroyEvent, {})();
}

}  // namespace game
