/*
 * Holds an axis-aligned box as two corners, which can grow point by point, be tested for overlap
 * and be carried through a matrix.
 */
#pragma once

#include <glm/common.hpp>

#include "engine/core/math.hpp"

namespace engine {

/// A box along the axes.
struct Bounds {
    // A default box already holds the origin; start from `Around` to leave it out.
    Vec3 min{};
    Vec3 max{};

    static Bounds Around(Vec3 point) { return {point, point}; }

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool Intersects(const Bounds& other) const {
        // Boxes that merely touch count as intersecting.
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 half = Size() * 0.5f;
        const Vec3 centre(matrix * Vec4(Centre(), 1));
        // Dropping the signs adds up the furthest reach: half sizes (1, 2, 3) turned 90° about z
        // give (2, 1, 3).
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {centre - reach, centre + reach};
    }
};

}  // namespace engine
