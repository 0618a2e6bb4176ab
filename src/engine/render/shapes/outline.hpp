#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

/// Flat curves, from which solids are turned and extruded.
namespace engine::shapes {

/// A corner of a polygon, and the radius by which to round it.
struct Corner {
    Vec2 position{};
    float radius = 0;
};

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;

    /// Moving every point by this moves every edge outwards by one.
    Vec2 mitre;

    /// From 0 to 1 along the outline.
    float progress;
};

/// A sharp corner appears twice, with the normal of each of its edges. A closed outline ends where it began.
using Outline = std::vector<OutlinePoint>;

enum class Ends { Open, Closed };

/// A curve through the points, with `steps` segments from each to the next.
template <class Point>
std::vector<Point> Smoothed(const std::vector<Point>& points, int steps, Ends ends) {
    const int count = static_cast<int>(points.size());
    if (steps <= 1 || count < 3) return points;
    const auto at = [&](int i) { return points[ends == Ends::Closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };

    std::vector<Point> curve;
    for (int i = 0; i < (ends == Ends::Closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b + (c - a + (a * 2.0f - b * 5.0f + c * 4.0f - d + ((b - c) * 3.0f + d - a) * t) * t) *
                                    (t / 2));
        }
    }
    if (ends == Ends::Open) curve.push_back(points.back());
    return curve;
}

std::vector<Vec2> Rounded(const std::vector<Corner>& corners, int steps, Ends ends);

/// Points on a circle, from one angle to another, counted anticlockwise from +x.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);

/// Positive if the points run anticlockwise.
float SignedArea(const std::vector<Vec2>& polygon);

/// The normals point to the right of the way: outwards, for points that run anticlockwise.
Outline Trace(std::vector<Vec2> points, Ends ends);

/// Cuts an anticlockwise polygon, which may be concave, into triangles.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace engine::shapes
