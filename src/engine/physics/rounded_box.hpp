#pragma once

#include <array>
#include <optional>

#include "engine/core/math.hpp"

namespace engine {

/// All points within `radius` of a box. That covers every trigger shape: a sphere's box is a point, a capsule's a line.
struct RoundedBox {
    Vec3 centre{};
    std::array<Vec3, 3> axes{kRight, kUp, kForward};
    Vec3 halfSize{};
    float radius = 0;

    /// How far it reaches from its centre along a unit vector.
    float Reach(Vec3 direction) const;
};

/// A part of a movement, as fractions of it. `last` is 1 if the shapes still touch at the end.
struct Touch {
    float first;
    float last;
};

/// When `mover`, which has just arrived where it is by the straight way `travel`, touched `other`.
std::optional<Touch> Sweep(const RoundedBox& mover, Vec3 travel, const RoundedBox& other);

}  // namespace engine
