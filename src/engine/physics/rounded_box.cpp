#include "engine/physics/rounded_box.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTouchDistance = 1e-4f;
constexpr int kMostRefinements = 16;

Vec3 NearestInBox(const RoundedBox& box, Vec3 point) {
    Vec3 nearest = box.centre;
    for (int i = 0; i < 3; ++i) {
        nearest += box.axes[i] * Clamp(glm::dot(point - box.centre, box.axes[i]), -box.halfSize[i], box.halfSize[i]);
    }
    return nearest;
}

/// Narrows `touch` to the time in which the shapes' shadows on an axis overlap. False if nothing is left.
bool NarrowAlong(Vec3 axis, const RoundedBox& mover, Vec3 travel, const RoundedBox& other, Touch& touch) {
    if (axis == Vec3{}) return true;
    const float reach = mover.Reach(axis) + other.Reach(axis) + kTouchDistance;
    const float offsetAtEnd = glm::dot(mover.centre - other.centre, axis);
    const float speed = glm::dot(travel, axis);
    if (speed == 0) return std::abs(offsetAtEnd) <= reach;

    const float a = 1 + (-reach - offsetAtEnd) / speed;
    const float b = 1 + (reach - offsetAtEnd) / speed;
    touch = {std::max(touch.first, std::min(a, b)), std::min(touch.last, std::max(a, b))};
    return touch.first <= touch.last;
}

/// The direction in which the shapes are nearest to each other at that time.
Vec3 NearestDirection(RoundedBox mover, Vec3 travel, const RoundedBox& other, float time) {
    mover.centre -= travel * (1 - time);
    Vec3 onMover = mover.centre;
    Vec3 onOther{};
    for (int i = 0; i < kMostRefinements; ++i) {
        onOther = NearestInBox(other, onMover);
        onMover = NearestInBox(mover, onOther);
    }
    return Normalized(onMover - onOther);
}

}  // namespace

float RoundedBox::Reach(Vec3 direction) const {
    float reach = radius;
    for (int i = 0; i < 3; ++i) reach += std::abs(glm::dot(axes[i], direction)) * halfSize[i];
    return reach;
}

std::optional<Touch> Sweep(const RoundedBox& mover, Vec3 travel, const RoundedBox& other) {
    Touch touch{0, 1};
    const auto narrow = [&](Vec3 axis) { return NarrowAlong(axis, mover, travel, other, touch); };

    // Two boxes are apart exactly when one of these fifteen axes separates them.
    for (int i = 2; i >= 0; --i) {
        if (!narrow(other.axes[i]) || !narrow(mover.axes[i])) return std::nullopt;
    }
    for (const Vec3 a : mover.axes) {
        for (const Vec3 b : other.axes) {
            if (!narrow(Normalized(glm::cross(a, b)))) return std::nullopt;
        }
    }

    // Round corners have an axis for every direction: try the likeliest at either end until nothing changes.
    for (int i = 0; i < kMostRefinements && mover.radius + other.radius > 0; ++i) {
        const Touch before = touch;
        if (!narrow(NearestDirection(mover, travel, other, touch.first))) return std::nullopt;
        if (!narrow(NearestDirection(mover, travel, other, touch.last))) return std::nullopt;
        if (touch.first == before.first && touch.last == before.last) break;
    }
    return touch;
}

}  // namespace engine
