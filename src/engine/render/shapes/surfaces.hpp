#pragma once

#include <vector>

#include "engine/render/mesh.hpp"
#include "engine/render/shapes/outline.hpp"

/// The few ways in which every shape is made.
namespace engine::shapes {

/// Lies in the xy plane and faces -z.
Geometry Sheet(Vec2 size, int columns, int rows);

Geometry RoundedBox(Vec3 size, float bevel, int steps);

/// Turns an outline of (radius, height) about y. u runs around and v along the outline.
Geometry Turn(const Outline& outline, int segments, float arcDegrees = 360);

struct Extrusion {
    float depth = 1;
    float bevel = 0;
    int bevelSteps = 2;
    int segments = 1;
    bool caps = true;
    /// Open, the polygon's last point is not joined to its first, and there are no caps.
    bool closed = true;
};

/// Pulls a polygon of the xy plane out along z, equally both ways. On the sides u runs around and v along z.
Geometry Extrude(std::vector<Vec2> polygon, const Extrusion& extrusion);

/// A cushion with this outline, which must be in full view of the origin.
Geometry Puff(const Outline& outline, float depth);

/// A tube along points, each with its radius in w. `section` scales its width and height.
Geometry Sweep(const std::vector<Vec4>& path, Vec2 section, int segments, bool roundEnds);

}  // namespace engine::shapes
