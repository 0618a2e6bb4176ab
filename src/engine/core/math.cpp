/*
 * Implements the scalar, vector and rotation helpers, with degrees at the interface and radians
 * inside. Inputs without a direction give a zero vector or no rotation instead of dividing by
 * zero. `Normalized` makes that decision for the functions that build rotations.
 */
#include "engine/core/math.hpp"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kLeastLength = 1e-5f;

float ReadableAngle(double radians) {
    constexpr double kRoundingDegrees = 1e-4;
    const double degrees = radians * (180 / M_PI);
    // Without this, a tiny negative angle would read as almost 360 instead of 0.
    if (std::abs(degrees) < kRoundingDegrees) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target: from 0 to 10 by 3 gives 3, and from 9 gives 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// `floor` makes negatives wrap upwards: -1 with length 360 gives 359. The clamp catches rounding
// at the ends.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.0f, length); }

// Takes off the nearest whole number of turns: 270 becomes -90.
float SignedAngle(float degrees) { return std::remainder(degrees, 360.0f); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kLeastLength ? vector / length : Vec3{};
}

// Needs no unit vectors, as both arguments of `atan2` scale alike, and stays precise near 0 and
// 180, where an arc cosine does not.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the forward axis, which is the cosine of the pitch. It is never
    // negative, so pitch reads as 0..90 or 270..360: Euler(120, 0, 0) comes back as (60, 180,
    // 180), the same rotation.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ReadableAngle(std::atan2(-axes[2].y, level));
    // Facing straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < kLeastLength) return {pitch, ReadableAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, ReadableAngle(std::atan2(axes[2].x, axes[2].z)), ReadableAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? kNoRotation : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along the view direction the cross product vanishes, so another axis takes its
    // place, chosen so as not to be parallel to `z`.
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace engine
