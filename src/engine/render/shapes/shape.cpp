/*
 * Builds the geometry of a named shape from its fields. `Shape::Create` maps the name to a
 * factory, the caller fills in the object through `Fields`, and `Build` then makes the vertices,
 * so it must run after the reading. The classes derived from `Turned` describe a section in x and
 * y that is spun about y, while others extrude, puff up or sweep an outline. Fields not given keep
 * their initial values or are derived in `Build`.
 */
#include "engine/render/shapes/shape.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "engine/render/gradient.hpp"
#include "engine/render/shapes/surfaces.hpp"

namespace engine::shapes {
namespace {

/// A point that may have one more number, a radius. It is negative where none is given.
template <int Dimensions>
struct WidePoint {
    glm::vec<Dimensions, float> position{};
    float radius = -1;

    friend void Read(FieldSource source, WidePoint& point) {
        const auto numbers = ReadAs<std::vector<float>>(source);
        if (numbers.size() != Dimensions && numbers.size() != Dimensions + 1) {
            source.node.Fail("expected a point, and perhaps a radius");
        }
        for (int i = 0; i < Dimensions; ++i) point.position[i] = numbers[i];
        if (numbers.size() > Dimensions) point.radius = numbers.back();
    }
};

/// A polygon whose corners are rounded, or a curve through its points.
struct Profile {
    std::vector<WidePoint<2>> points;
    float round = 0;
    Count smooth{1};
    Count steps{3};

    void Fields(FieldList& fields) { fields("profile", points)("round", round)("smooth", smooth)("steps", steps); }

    std::vector<Vec2> Build(Ends ends) const {
        std::vector<Corner> corners;
        // Radius 0 on a point keeps that corner sharp even when `round` is set, since only a
        // negative radius falls back to it.
        for (const auto& point : points) corners.push_back({point.position, point.radius < 0 ? round : point.radius});
        return Smoothed(Rounded(corners, steps, ends), smooth, ends);
    }
};

class Box final : public Shape {
    void Fields(FieldList& fields) override { fields("size", m_size)("bevel", m_bevel)("steps", m_steps); }

    Geometry Build() const override {
        // A cube of side 1 gets a bevel of 0.15 in one step; a given bevel of 0.3 exceeds the
        // limit of 0.2 and gets two. The default bevel cannot reach that limit, as the shortest
        // side is no longer than the longest.
        const float bevel = m_bevel.value_or(0.15f * std::min({m_size.x, m_size.y, m_size.z}));
        const bool chunky = bevel > 0.2f * std::max({m_size.x, m_size.y, m_size.z});
        return RoundedBox(m_size, bevel, m_steps.value_or(Count{chunky ? 2 : 1}));
    }

    Vec3 m_size{1, 1, 1};
    std::optional<float> m_bevel;
    std::optional<Count> m_steps;
};

class Quad : public Shape {
protected:
    void Fields(FieldList& fields) override { fields("size", m_size)("columns", m_columns)("rows", m_rows); }
    Geometry Build() const override { return Sheet(m_size, m_columns, m_rows); }

private:
    Vec2 m_size{1, 1};
    Count m_columns, m_rows;
};

// A quad given a quarter turn about x. It reuses the quad's fields and `Build`, which is why those
// are protected there.
class Plane final : public Quad {
    Geometry Build() const override {
        Geometry geometry = Quad::Build();
        geometry.Transform(glm::mat4_cast(Euler({90, 0, 0})));
        return geometry;
    }
};

/// A shape that is turned about y.
class Turned : public Shape {
protected:
    explicit Turned(int segments = 16) : m_segments{segments} {}

    void Fields(FieldList& fields) override { fields("segments", m_segments)("arc", m_arc); }

    // x is the distance from the axis and y the height. The points must run upwards along the
    // outside, or anticlockwise when closed, for `Trace` to turn the normals outwards.
    Geometry Around(std::vector<Vec2> points, Ends ends = Ends::Open) const {
        return Turn(Trace(std::move(points), ends), m_segments, m_arc);
    }

    /// As many steps for a quarter circle as suit the segments around.
    int QuarterSteps() const { return std::max((m_segments + 2) / 4, 2); }

private:
    Count m_segments;
    float m_arc = 360;
};

class Sphere final : public Turned {
    void Fields(FieldList& fields) override {
        Turned::Fields(fields);
        fields("radius", m_radius)("from", m_from)("to", m_to);
    }

    Geometry Build() const override {
        // The steps follow the angle covered: with 16 segments a quarter has 4, so the full 180
        // degrees get 8.
        const int steps = std::max(static_cast<int>(std::ceil(QuarterSteps() * (m_to - m_from) / 90)), 2);
        Geometry geometry = Around(Arc({}, 1, m_from, m_to, steps));
        for (Vertex& vertex : geometry.vertices) {
            // The vertex is still on the unit sphere here, and dividing by the radii gives the
            // true normal of an ellipsoid, so this must come before the scaling. The lower limit
            // keeps a radius of zero from dividing by zero.
            vertex.normal = glm::normalize(vertex.position / glm::max(m_radius, 1e-6f));
            vertex.position *= m_radius;
        }
        return geometry;
    }

    Vec3 m_radius{0.5f};
    float m_from = -90, m_to = 90;
};

class Capsule final : public Turned {
    void Fields(FieldList& fields) override {
        Turned::Fields(fields);
        fields("radius", m_radius)("topRadius", m_topRadius)("height", m_height);
    }

    Geometry Build() const override {
        const float top = m_topRadius.value_or(m_radius);
        // The height includes both round ends, so it is raised to the sum of the two radii if it
        // is less.
        const float half = std::max(m_height, m_radius + top) / 2;
        // The lower arc ends and the upper one starts at this angle. Equal radii at height 1 give
        // 0; a bottom of 0.25 and a top of 0.05 give atan(0.2 / 0.7), about 16 degrees.
        const float slope = Degrees(std::atan2(m_radius - top, 2 * half - m_radius - top));
        std::vector<Vec2> points = Arc({0, m_radius - half}, m_radius, -90, slope, QuarterSteps());
        std::ranges::copy(Arc({0, half - top}, top, slope, 90, QuarterSteps()), std::back_inserter(points));
        return Around(points);
    }

    float m_radius = 0.25f, m_height = 1;
    std::optional<float> m_topRadius;
};

class Cylinder : public Turned {
protected:
    void Fields(FieldList& fields) override {
        Turned::Fields(fields);
        fields("radius", m_radius)("topRadius", m_topRadius)("height", m_height)("bevel", m_bevel)("steps", m_steps);
    }

    Geometry Build() const override {
        const float half = m_height / 2;
        const float top = m_topRadius.value_or(m_radius);
        const float bevel = m_bevel.value_or(0.2f * std::min(m_radius, m_height));
        // Runs from the centre of the base out to its rim, up the side and back to the axis. A top
        // radius of 0 makes a point, which needs neither a bevel nor the last corner.
        std::vector<Corner> corners{{{0, -half}}, {{m_radius, -half}, bevel}, {{top, half}, top > 0 ? bevel : 0}};
        if (top > 0) corners.push_back({{0, half}});
        return Around(Rounded(corners, m_steps, Ends::Open));
    }

    std::optional<float> m_topRadius;

private:
    float m_radius = 0.5f, m_height = 1;
    std::optional<float> m_bevel;
    Count m_steps{2};
};

class Cone final : public Cylinder {
public:
    // Only the default differs from a cylinder: a description may still give `topRadius` and get a
    // blunt cone.
    Cone() { m_topRadius = 0; }
};

class Torus final : public Turned {
public:
    Torus() : Turned(24) {}

private:
    void Fields(FieldList& fields) override {
        Turned::Fields(fields);
        fields("radius", m_radius)("thickness", m_thickness)("sides", m_sides);
    }

    Geometry Build() const override {
        // `thickness` is the full width of the ring, so the defaults reach from 0.375 to 0.625 off
        // the axis. Starting at -180 degrees puts the seam on the inside, facing the hole.
        return Around(Arc({m_radius, 0}, m_thickness / 2, -180, 180, m_sides), Ends::Closed);
    }

    float m_radius = 0.5f, m_thickness = 0.25f;
    Count m_sides{8};
};

class Disc final : public Turned {
public:
    Disc() : Turned(32) {}

private:
    void Fields(FieldList& fields) override {
        Turned::Fields(fields);
        fields("radius", m_radius)("hole", m_hole)("rings", m_rings);
    }

    Geometry Build() const override {
        std::vector<Vec2> points;
        // Running inwards from the rim makes the normals point up; the other way round they would
        // point down.
        for (int i = 0; i <= m_rings; ++i)
            points.emplace_back(Lerp(m_radius, m_hole, static_cast<float>(i) / m_rings), 0);
        Geometry geometry = Around(points);
        // Lays the texture flat over the disc: x from -radius to radius becomes u from 0 to 1, and
        // z becomes v likewise.
        for (Vertex& vertex : geometry.vertices)
            vertex.uv = Vec2(vertex.position.x, vertex.position.z) / (2 * m_radius) + 0.5f;
        return geometry;
    }

    float m_radius = 0.5f, m_hole = 0;
    Count m_rings;
};

class Gem final : public Turned {
public:
    Gem() : Turned(8) {}

private:
    void Fields(FieldList& fields) override {
        Turned::Fields(fields);
        fields("radius", m_radius)("height", m_height)("crown", m_crown)("table", m_table);
    }

    Geometry Build() const override {
        const float half = m_height / 2;
        // With the defaults the widest ring lies at y = 0.425 - 0.255 = 0.17, and the flat top has
        // a radius of 0.29.
        Geometry geometry =
            Around({{0, -half}, {m_radius, half - m_height * m_crown}, {m_radius * m_table, half}, {0, half}});
        geometry.Facet();
        return geometry;
    }

    float m_radius = 0.5f, m_height = 0.85f, m_crown = 0.3f, m_table = 0.58f;
};

class Lathe final : public Turned {
    void Fields(FieldList& fields) override {
        Turned::Fields(fields);
        m_profile.Fields(fields);
        fields("closed", m_closed);
    }

    Geometry Build() const override {
        const Ends ends = m_closed ? Ends::Closed : Ends::Open;
        std::vector<Vec2> points = m_profile.Build(ends);
        if (points.empty()) return {};
        std::vector<Vec2> solid = points;
        // An open profile is closed along the axis just to find its direction; these extra points
        // are not built. (1, 0) to (1, 2) gives an area of 2 and stays, while the same line drawn
        // downwards gives -2 and is reversed.
        if (!m_closed) solid.insert(solid.end(), {{0, points.back().y}, {0, points.front().y}});
        if (SignedArea(solid) < 0) std::ranges::reverse(points);
        return Around(points, ends);
    }

    Profile m_profile;
    bool m_closed = false;
};

class Extruded final : public Shape {
    void Fields(FieldList& fields) override {
        m_profile.Fields(fields);
        fields("depth", m_depth)("bevel", m_bevel)("segments", m_segments)("caps", m_caps)("closed", m_closed);
    }

    Geometry Build() const override {
        const Ends ends = m_closed ? Ends::Closed : Ends::Open;
        return Extrude(m_profile.Build(ends), {m_depth, m_bevel, 2, m_segments, m_caps, m_closed});
    }

    Profile m_profile;
    float m_depth = 0.2f, m_bevel = 0;
    Count m_segments;
    bool m_caps = true;
    bool m_closed = true;
};

/// Puffed up: it is thickest at its centre and comes to an edge all round.
class Star final : public Shape {
    void Fields(FieldList& fields) override {
        fields("points", m_points)("radius", m_radius)("inner", m_inner)("depth", m_depth)("round", m_round);
    }

    Geometry Build() const override {
        std::vector<Corner> corners;
        // Tips and notches alternate: five points make ten corners, 36 degrees apart. They run
        // anticlockwise from the top, as `Trace` needs for outward normals.
        for (int i = 0; i < 2 * m_points; ++i) {
            const float angle = kPi * i / m_points;
            const bool tip = i % 2 == 0;
            const Vec2 position = Vec2(-std::sin(angle), std::cos(angle)) * m_radius * (tip ? 1 : m_inner);
            corners.push_back({position, m_radius * m_round * (tip ? 1 : 0.4f)});
        }
        return Puff(Trace(Rounded(corners, 3, Ends::Closed), Ends::Closed), m_depth.value_or(m_radius * 0.7f));
    }

    Count m_points{5};
    float m_radius = 0.5f, m_inner = 0.52f, m_round = 0.2f;
    std::optional<float> m_depth;
};

/// A profile that is blown up like a cushion. All of it must be in sight of the origin.
class Cushion final : public Shape {
    void Fields(FieldList& fields) override { m_profile.Fields(fields("depth", m_depth)); }

    Geometry Build() const override {
        std::vector<Vec2> points = m_profile.Build(Ends::Closed);
        // The points may be given either way round, but `Trace` needs them anticlockwise.
        if (SignedArea(points) < 0) std::ranges::reverse(points);
        return Puff(Trace(std::move(points), Ends::Closed), m_depth);
    }

    Profile m_profile;
    float m_depth = 0.3f;
};

class Tube final : public Shape {
    void Fields(FieldList& fields) override {
        fields("path", m_path)("radius", m_radius)("section", m_section)("smooth", m_smooth)("segments", m_segments);
        fields("caps", m_caps);
    }

    Geometry Build() const override {
        if (m_path.size() < 2) return {};
        std::vector<Vec4> path;
        // Position and radius share one vector so that `Smoothed` curves them together. The 1 is a
        // mere filler: if any point lacks a radius, the ramp replaces them all.
        for (const auto& point : m_path) path.emplace_back(point.position, point.radius < 0 ? 1 : point.radius);
        path = Smoothed(path, m_smooth, Ends::Open);

        const bool ownRadii = std::ranges::all_of(m_path, [](const auto& point) { return point.radius >= 0; });
        for (size_t i = 0; i < path.size(); ++i) {
            // The ramp goes by point number, not by distance: three points at `smooth` 4 become
            // nine, and the fifth takes the ramp's value at 0.5.
            const float radius = ownRadii ? path[i].w : m_radius.Evaluate(static_cast<float>(i) / (path.size() - 1));
            // A smoothed curve can dip below zero between thin and thick points.
            path[i].w = std::max(radius, 0.0f);
        }
        return Sweep(path, m_section, m_segments, m_caps);
    }

    std::vector<WidePoint<3>> m_path;
    Ramp m_radius{{{0, 0.1f}}};
    Vec2 m_section{1, 1};
    Count m_smooth{4}, m_segments{8};
    bool m_caps = true;
};

/// A trough along z whose floor lies at y = 0. u runs across it, from lip to lip.
class Channel final : public Shape {
    void Fields(FieldList& fields) override {
        fields("width", m_width)("height", m_height)("thickness", m_thickness)("length", m_length)("round", m_round);
        fields("segments", m_segments)("caps", m_caps);
    }

    Geometry Build() const override {
        const float inner = m_width / 2, outer = inner + m_thickness, lip = m_thickness / 2;
        // Half the section, anticlockwise from the outer foot; the loop below adds the other half
        // in reverse to keep the direction. The outer bend's radius is larger by the thickness,
        // which keeps the wall even, and the two lip radii together use up the top edge and round
        // it off.
        std::vector<Corner> corners{{{outer, -m_thickness}, m_round + m_thickness},
                                    {{outer, m_height}, lip},
                                    {{inner, m_height}, lip},
                                    {{inner, 0}, m_round}};
        for (int i = 3; i >= 0; --i) corners.push_back({corners[i].position * Vec2(-1, 1), corners[i].radius});

        Geometry geometry = Extrude(Rounded(corners, 3, Ends::Closed), {m_length, 0, 1, m_segments, m_caps});
        for (Vertex& vertex : geometry.vertices) {
            // Unfolds the section by adding the height on a wall to the distance across. With the
            // defaults the centre of the floor gets u = 0.5, and the outer top corner, before
            // rounding, gets 0.5 + (1.8 + 0.6) / 4.8 = 1.
            const float across =
                vertex.position.x + std::copysign(std::max(vertex.position.y, 0.0f), vertex.position.x);
            vertex.uv = {0.5f + across / (2 * (outer + m_height)), 0.5f + vertex.position.z / m_length};
        }
        return geometry;
    }

    float m_width = 3, m_height = 0.6f, m_thickness = 0.3f, m_length = 10, m_round = 0.4f;
    Count m_segments;
    bool m_caps = true;
};

template <class Kind>
std::unique_ptr<Shape> Make() {
    return std::make_unique<Kind>();
}

}  // namespace

void Read(FieldSource source, Count& count) {
    constexpr int kMost = 4096;
    Read(source, count.value);
    // The lower bound matters beyond this check: `Arc`, `Rounded` and the disc's rings divide by a
    // count.
    if (count < 1 || count > kMost) source.node.Fail("expected a count from 1 to " + std::to_string(kMost));
}

std::unique_ptr<Shape> Shape::Create(std::string_view name) {
    static const std::map<std::string_view, std::unique_ptr<Shape> (*)()> kKinds{
        {"Box", Make<Box>},           {"Capsule", Make<Capsule>}, {"Channel", Make<Channel>},  {"Cone", Make<Cone>},
        {"Cylinder", Make<Cylinder>}, {"Disc", Make<Disc>},       {"Extrude", Make<Extruded>}, {"Gem", Make<Gem>},
        {"Lathe", Make<Lathe>},       {"Plane", Make<Plane>},     {"Quad", Make<Quad>},        {"Sphere", Make<Sphere>},
        {"Star", Make<Star>},         {"Cushion", Make<Cushion>}, {"Torus", Make<Torus>},      {"Tube", Make<Tube>}};
    // Names must match exactly, including case. `BuildPart` turns the null for an unknown one into
    // an error at its node.
    const auto found = kKinds.find(name);
    return found == kKinds.end() ? nullptr : found->second();
}

}  // namespace engine::shapes
