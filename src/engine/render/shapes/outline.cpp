/*
 * Turns corners and arcs into lists of points, and those into outlines with normals or into
 * triangles. `Rounded` and `Arc` make the points; `Trace` drops doubled ones and adds what a
 * solid's surface needs, while `Triangulate` returns indices into the polygon it was given. The
 * direction of the points matters: anticlockwise ones get outward normals and a positive
 * `SignedArea`.
 */
#include "engine/render/shapes/outline.hpp"

#include <algorithm>
#include <numeric>

namespace engine::shapes {
namespace {

constexpr float kSamePoint = 1e-5f;

/// The cosine of the sharpest turn that is still shaded as a curve.
constexpr float kSmoothTurn = 0.64f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Going from (0, 0) to (1, 0) gives (0, -1). The points must differ, or there is no direction to
// normalise; `Trace` removes doubled points before it calls this.
Vec2 RightOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

bool Coincide(Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; }

}  // namespace

std::vector<Vec2> Rounded(const std::vector<Corner>& corners, int steps, Ends ends) {
    const size_t count = corners.size();
    std::vector<Vec2> points;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 tip = corners[i].position;
        const float radius = corners[i].radius;
        if (radius <= 0 || (ends == Ends::Open && (i == 0 || i + 1 == count))) {
            points.push_back(tip);
            continue;
        }
        // Two corners that want more of an edge than there is share it in proportion.
        const auto towards = [&](const Corner& other) {
            // An edge of length 1 between radii 0.6 and 0.9 is treated as 1.5 long, so the two
            // curves take 0.4 and 0.6 of it and just meet. `Trace` later drops the doubled point.
            const float length = std::max(glm::distance(tip, other.position), radius + other.radius);
            return LerpUnclamped(tip, other.position, radius / length);
        };
        const Vec2 from = towards(corners[(i + count - 1) % count]);
        const Vec2 to = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // This is a rational quadratic curve whose middle weight is the cosine of 45 degrees,
            // which makes a right-angled corner an exact quarter circle; other angles get part of
            // an ellipse. `steps` must be at least 1.
            const float pull = std::sqrt(2.0f) * t * (1 - t);
            points.push_back((from * (1 - t) * (1 - t) + tip * pull + to * t * t) / ((1 - t) * (1 - t) + pull + t * t));
        }
    }
    return points;
}

std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

float SignedArea(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

Outline Trace(std::vector<Vec2> points, Ends ends) {
    const bool closed = ends == Ends::Closed;
    // Repeats the first point so that the closing edge is walked like the others. If the points
    // already ended there, the next line drops the double.
    if (closed && !points.empty()) points.push_back(points.front());
    points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
    if (points.size() < 2) return {};

    const size_t edges = points.size() - 1;
    Outline outline;
    float length = 0;
    for (size_t i = 0; i <= edges; ++i) {
        // The ends of an open outline use their single edge twice, which counts as no turn; a
        // closed one wraps round.
        const size_t before = i > 0 ? i - 1 : closed ? edges - 1 : 0;
        const size_t after = i < edges ? i : closed ? 0 : edges - 1;
        const Vec2 in = RightOf(points[before], points[before + 1]);
        const Vec2 out = RightOf(points[after], points[after + 1]);
        // For a square corner with normals (0, -1) and (1, 0) the mitre is (1, -1), which shifts
        // both edges by one. The 0.25 keeps hairpin corners from shooting far out, at the price of
        // moving their edges by less.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.25f);
        if (i > 0) length += glm::distance(points[i - 1], points[i]);

        if (glm::dot(in, out) >= kSmoothTurn) {
            // The longer edge has the greater say, so that a flat face stays flat up to its rounded corner.
            const Vec2 normal = glm::normalize(in * glm::distance(points[before], points[before + 1]) +
                                               out * glm::distance(points[after], points[after + 1]));
            outline.push_back({points[i], normal, mitre, length});
            continue;
        }
        if (i > 0) outline.push_back({points[i], in, mitre, length});
        if (i < edges) outline.push_back({points[i], out, mitre, length});
    }
    for (OutlinePoint& point : outline) point.progress /= length;
    return outline;
}

std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](size_t i) {
        const auto corners = triangleAt(i);
        const Vec2 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
        // An ear turns left or runs straight on, and no other remaining point lies in or on its
        // triangle.
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vec2 p = polygon[other];
                   return !std::ranges::count(corners, other) && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear. Its last corner goes then, so that this ends.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear)) ++ear;
        // One point goes in each round, so n points give n - 2 triangles, and fewer than three
        // give none.
        triangles.push_back(triangleAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace engine::shapes
