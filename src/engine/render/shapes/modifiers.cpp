/*
 * Reshapes, colours, copies and welds geometry in place. Colouring along a course goes through
 * `PaintBands`, which measures vertices with a `Gauge`, cuts triangles with `Clip` and colours the
 * pieces band by band; `Shade` and `Stripes` differ in their cuts and colour function. `Lumps` and
 * `Taper` hand a function that moves a point to `Deform`. Cutting writes new vertices for each
 * triangle, so `Weld` is what brings their number down again afterwards.
 */
#include "engine/render/shapes/modifiers.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <unordered_map>

#include "engine/core/random.hpp"

namespace engine::shapes {
namespace {

/// How far along a course each vertex of one shape lies.
class Gauge {
public:
    // The range comes from the whole shape, so the length of the course's direction does not
    // matter. On a box from y = -0.5 to 0.5 with an upward course, a vertex at y = 0.25 lies at
    // 0.75.
    Gauge(const Geometry& geometry, Course course) : m_course(course) {
        for (const Vertex& vertex : geometry.vertices) {
            m_low = std::min(m_low, Measure(vertex));
            m_high = std::max(m_high, Measure(vertex));
        }
    }

    float operator()(const Vertex& vertex) const { return InverseLerp(m_low, m_high, Measure(vertex)); }

private:
    float Measure(const Vertex& vertex) const {
        return glm::dot(vertex.position, m_course.direction) + glm::dot(vertex.uv, m_course.uv);
    }

    Course m_course;
    float m_low = INFINITY, m_high = -INFINITY;
};

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.uv, b.uv, t),
            Lerp(a.color, b.color, t), Lerp(a.glow, b.glow, t)};
}

/// The part of a polygon that lies above the cut (side 1) or below it (side -1).
std::vector<Vertex> Clip(const std::vector<Vertex>& polygon, const Gauge& gauge, float cut, float side) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float here = (gauge(from) - cut) * side, there = (gauge(to) - cut) * side;
        // A corner exactly on the cut is kept on both sides and adds no new point.
        if (here >= 0) kept.push_back(from);
        // Both cases blend from the kept end towards the dropped one. Triangles that share an edge
        // walk it in opposite directions, and so still compute the same point, which `Weld` can
        // merge. With 0.6 kept, 0.2 dropped and the cut at 0.5, t is 0.1 / 0.4 = 0.25.
        if (here > 0 && there < 0) kept.push_back(Mix(from, to, here / (here - there)));
        if (here < 0 && there > 0) kept.push_back(Mix(to, from, there / (there - here)));
    }
    return kept;
}

/// Cuts a shape into the bands between ascending cuts, and multiplies its colours by `colorOf(band, progress)`.
template <class ColorOf>
void PaintBands(Geometry& geometry, Course course, const std::vector<float>& cuts, ColorOf&& colorOf) {
    // A corner that lies on a cut but for rounding would leave slivers.
    constexpr float kSlack = 1e-4f;
    const Gauge gauge(geometry, course);
    // Counts the cuts at or below the progress, so n cuts make n + 1 bands. With cuts at 0.25 and
    // 0.5, a progress of 0.3 is in band 1 and 0.5 is in band 2.
    const auto bandAt = [&](float progress) -> size_t {
        return std::ranges::upper_bound(cuts, progress) - cuts.begin();
    };

    // Starts without submeshes because the loop adds one for each in the source, empty ones too,
    // which keeps their numbering.
    Geometry painted{.subMeshes = {}};
    for (const auto& indices : geometry.subMeshes) {
        painted.subMeshes.emplace_back();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return geometry.vertices[indices[i + k]]; };
            const auto [low, high] = std::minmax({gauge(corner(0)), gauge(corner(1)), gauge(corner(2))});
            // The `max` is for a triangle that lies flat across the course, whose two ends swap
            // places once the slack is applied.
            const size_t first = bandAt(low + kSlack), last = std::max(first, bandAt(high - kSlack));
            for (size_t band = first; band <= last; ++band) {
                std::vector<Vertex> piece{corner(0), corner(1), corner(2)};
                if (band > first) piece = Clip(piece, gauge, cuts[band - 1], 1);
                if (band < last) piece = Clip(piece, gauge, cuts[band], -1);

                const auto base = static_cast<uint32_t>(painted.vertices.size());
                for (const Vertex& vertex : piece)
                    painted.vertices.emplace_back(vertex).color = vertex.color * colorOf(band, gauge(vertex));
                // A triangle clipped by straight cuts stays convex, so a fan from its first point
                // fills it. Fewer than three points add nothing.
                for (uint32_t k = 2; k < piece.size(); ++k) painted.AddTriangle(base, base + k - 1, base + k);
            }
        }
    }
    geometry = std::move(painted);
}

/// Moves every vertex, and turns its normal as the surface around it turns.
template <class Move>
void Deform(Geometry& geometry, Move&& move) {
    const float step = std::max(glm::length(geometry.Extent().Size()) * 0.01f, 1e-4f);
    for (Vertex& vertex : geometry.vertices) {
        // `one` and `other` lie along the surface, and their cross product is the normal again, so
        // an unmoved surface keeps it. `kRight` takes over for steep normals, where the product
        // with `kUp` would vanish.
        const Vec3 one = Normalized(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
        const Vec3 other = glm::cross(vertex.normal, one);
        const auto slope = [&](Vec3 way) {
            return (move(vertex.position + way * step) - move(vertex.position - way * step)) / step;
        };
        const Vec3 normal = Normalized(glm::cross(slope(one), slope(other)));
        // Where the surface collapses, as at a tip tapered to nothing, there is no slope to go by
        // and the old normal stays.
        if (normal != Vec3{}) vertex.normal = normal;
        vertex.position = move(vertex.position);
    }
}

Vec3 WithinCube(RandomSource& random) {
    return Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

}  // namespace

void Read(FieldSource source, Course& course) {
    const std::string& name = source.node.text;
    if (name == "U" || name == "V") {
        course = {{}, name == "U" ? Vec2(1, 0) : Vec2(0, 1)};
    } else {
        course = {name == "X" ? kRight : name == "Y" ? kUp : name == "Z" ? kForward : ReadAs<Vec3>(source)};
    }
}

void Shade(Geometry& geometry, const Gradient& gradient, Course along) {
    std::vector<float> cuts;
    for (const auto& stop : gradient.colorKeys) cuts.push_back(stop.time);
    for (const auto& stop : gradient.alpha.keys) cuts.push_back(stop.time);
    // Colour and alpha stops come from two lists, and the search in `PaintBands` needs one
    // ascending list.
    std::ranges::sort(cuts);
    PaintBands(geometry, along, cuts, [&](size_t, float progress) { return gradient.Evaluate(progress); });
}

void Stripes::Apply(Geometry& geometry) const {
    if (colors.empty()) return;
    std::vector<float> cuts;
    // Four stripes need the cuts 0.25, 0.5 and 0.75; with two colours the bands then take colours
    // 0, 1, 0, 1.
    for (int i = 1; i < count; ++i) cuts.push_back(static_cast<float>(i) / count);
    PaintBands(geometry, along, cuts, [&](size_t band, float) { return colors[band % colors.size()]; });
}

void Lumps::Apply(Geometry& geometry) const {
    struct Wave {
        Vec3 course, push;
        float phase;
    };
    RandomSource random(seed);
    std::vector<Wave> waves;
    // Faster waves push less: at height 0.1 the first moves the surface by up to 0.075 and the
    // last by about 0.027. Their sum may exceed `height`.
    for (const float frequency : {2.0f, 2.5f, 3.0f, 3.5f, 4.5f, 5.5f}) {
        waves.push_back({Normalized(WithinCube(random)) * frequency / size,
                         Normalized(WithinCube(random)) * height / frequency * 1.5f, random.Range(0.0f, 2 * kPi)});
    }
    Deform(geometry, [&](Vec3 point) {
        Vec3 moved = point;
        for (const Wave& wave : waves) moved += wave.push * std::sin(glm::dot(point, wave.course) + wave.phase);
        return moved;
    });
}

void Taper(Geometry& geometry, const Ramp& widths) {
    const Bounds bounds = geometry.Extent();
    Deform(geometry, [&](Vec3 point) {
        const float width = widths.Evaluate(InverseLerp(bounds.min.y, bounds.max.y, point.y));
        // The narrowing is about the line x = z = 0, not about the middle of the shape.
        return point * Vec3(width, 1, width);
    });
}

void Repetition::Fields(FieldList& fields) {
    fields("count", count)("offset", offset)("rotation", rotation)("scale", scale)("colors", colors);
    fields("scatter", scatter)("tumble", tumble)("vary", vary)("seed", seed);
}

void Repetition::Apply(Geometry& geometry, Vec3 pivot) const {
    RandomSource random(seed);
    const Mat4 step = Placement(offset, rotation, scale);
    Geometry all;
    Mat4 placement(1);
    // The steps compound, so an offset is itself turned and scaled by the steps before it. With an
    // offset of 1 along x and a scale of 0.5, the copies' origins lie at 0, 1, 1.5 and 1.75.
    for (int i = 0; i < count; ++i, placement *= step) {
        Geometry copy = geometry;
        if (!colors.empty()) Tint(copy, colors[i % colors.size()]);
        // The draws happen even when `scatter` or `tumble` is zero, so changing one leaves the
        // random numbers of the others alone.
        const Vec3 shift = WithinCube(random) * scatter;
        const Vec3 turn = WithinCube(random) * tumble;
        all.Append(copy, placement * glm::translate(Placement(pivot + shift, turn, Vec3(1 + random.Range(-vary, vary))),
                                                    -pivot));
    }
    geometry = std::move(all);
}

void Tint(Geometry& geometry, Color color) {
    for (Vertex& vertex : geometry.vertices) vertex.color = vertex.color * color;
}

void Weld(Geometry& geometry) {
    std::unordered_map<std::string_view, uint32_t> indexByBytes;
    std::vector<Vertex> distinct;
    for (auto& indices : geometry.subMeshes) {
        for (uint32_t& index : indices) {
            const Vertex& vertex = geometry.vertices[index];
            // Compares raw bytes, so vertices merge only when exactly equal, and padding in
            // `Vertex` would tell equal ones apart. The keys point into the old vertices, which
            // must stay put until the loops end.
            const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
            const auto [entry, isNew] = indexByBytes.try_emplace(bytes, distinct.size());
            if (isNew) distinct.push_back(vertex);
            index = entry->second;
        }
    }
    geometry.vertices = std::move(distinct);
}

Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(degrees)), scale);
}

}  // namespace engine::shapes
