/*
 * Builds each surface by running a lambda over a grid of columns and rows, which returns the
 * position, normal and uv at each crossing. Extrude, Sweep and RoundedBox first work out their
 * cross-sections or cuts, and their lambdas then combine a row with a column. The lambdas do not
 * choose a winding: it follows from the normals, so a wrong normal also turns its triangles round.
 * Grids do not wrap, so a surface that closes on itself needs its first column again as its last.
 */
#include "engine/render/shapes/surfaces.hpp"

#include <algorithm>

namespace engine::shapes {
namespace {

/// Adds the triangle with its front on the side that its normals point to, unless it has no area.
void AddFacing(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &first = geometry.vertices[a], &second = geometry.vertices[b], &third = geometry.vertices[c];
    const Vec3 one = second.position - first.position, other = third.position - first.position;
    const Vec3 area = glm::cross(one, other);
    // The limit grows with the squared edges, so it means the same for tiny and huge shapes. It
    // drops the triangles that collapse where a row shrinks to a point, as in Turn and Puff.
    if (glm::length(area) <= 1e-6f * (glm::dot(one, one) + glm::dot(other, other))) return;
    if (glm::dot(area, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    geometry.AddTriangle(a, b, c);
}

// Indices count on from the vertices already there, so RoundedBox can add six grids to one
// geometry. With 3 columns in an empty geometry, row 1, column 1 has index 4 and below is 1, which
// gives the triangles 0, 3, 4 and 0, 4, 1.
template <class VertexAt>
void AddGrid(Geometry& geometry, size_t columns, size_t rows, VertexAt&& vertexAt) {
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const auto here = static_cast<uint32_t>(geometry.vertices.size());
            geometry.vertices.push_back(vertexAt(column, row));
            if (row == 0 || column == 0) continue;
            const auto below = static_cast<uint32_t>(here - columns);
            AddFacing(geometry, below - 1, here - 1, here);
            AddFacing(geometry, below - 1, here, below);
        }
    }
}

float Fraction(size_t step, int steps) { return static_cast<float>(step) / steps; }

/// Where a face of a box is cut along one axis, so that its share of each bevel has even steps.
std::vector<float> BevelCuts(float half, float bevel, int steps) {
    if (bevel <= 0) return {-half, half};
    std::vector<float> cuts;
    for (int step = 0; step <= steps; ++step) {
        // The tangent spaces the normals evenly, not the cuts. With half 1, bevel 0.2 and 2 steps
        // the cuts are 0.8, 0.883 and 1, where the normals lean by 0, 22.5 and 45 degrees. The
        // adjoining face covers the other 45.
        const float cut = half - bevel + bevel * std::tan(Fraction(step, steps) * kPi / 4);
        cuts.insert(cuts.begin(), -cut);
        cuts.push_back(cut);
    }
    return cuts;
}

/// One cross-section of an extrusion: how far it is drawn in, and how far its normal leans along z.
struct Ring {
    float z, inset, lean;
};

std::vector<Ring> RingsOf(const Extrusion& extrusion) {
    const float bevel = std::min(extrusion.bevel, extrusion.depth / 2);
    const float straight = extrusion.depth / 2 - bevel;
    std::vector<Ring> rings;
    for (int i = 0; i <= extrusion.segments; ++i)
        rings.push_back({Lerp(-straight, straight, Fraction(i, extrusion.segments)), 0, 0});
    // Step 0 would repeat the outermost straight ring. With depth 2, bevel 0.5 and 2 steps, the
    // upper rings lie at z 0.5, 0.854 and 1, drawn in by 0, 0.146 and 0.5. Adding at both ends
    // keeps z ascending, so that Extrude finds the caps' rings at the front and back.
    for (int step = 1; bevel > 0 && step <= extrusion.bevelSteps; ++step) {
        const float lean = Fraction(step, extrusion.bevelSteps) * kPi / 2;
        const Ring ring{straight + bevel * std::sin(lean), bevel * (1 - std::cos(lean)), lean};
        rings.insert(rings.begin(), {-ring.z, ring.inset, -lean});
        rings.push_back(ring);
    }
    return rings;
}

// Adds vertices of its own, because the cap's flat normals differ from those of the sides. The
// outline must not be empty.
void AddCap(Geometry& geometry, const Outline& outline, const Ring& ring) {
    std::vector<Vec2> inset;
    Bounds bounds = Bounds::Around(Vec3(outline.front().position, 0));
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        // A repeated position would give the triangulation an edge of no length. The loop leaves
        // out the last point for the same reason, as a closed outline ends where it begins.
        if (outline[i].position == outline[i + 1].position) continue;
        inset.push_back(outline[i].position - outline[i].mitre * ring.inset);
        // Measured before the inset, so a bevelled cap shows the inner part of the picture instead
        // of squeezing all of it in.
        bounds.Include(Vec3(outline[i].position, 0));
    }
    const auto base = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec2 point : inset) {
        const Vec2 uv = (point - Vec2(bounds.min)) / Vec2(bounds.Size());
        geometry.vertices.push_back({Vec3(point, ring.z), {0, 0, ring.z < 0 ? -1 : 1}, uv});
    }
    for (const auto& [a, b, c] : Triangulate(inset)) AddFacing(geometry, base + a, base + b, base + c);
}

/// One cross-section of a tube. `lean` is the sine of the angle by which its normals tip along the tube.
struct Hoop {
    Vec3 centre, along, side;
    float radius, lean, progress;
};

std::vector<Hoop> HoopsOf(const std::vector<Vec4>& path) {
    std::vector<Hoop> hoops;
    Vec3 side = kRight;
    for (size_t i = 0; i < path.size(); ++i) {
        // Spans both neighbours, or just one at either end. Its w is the change in radius.
        const Vec4 step = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        const Vec3 along = Normalized(Vec3(step));
        // A path that starts almost straight up keeps kRight, since the cross product with kUp
        // would nearly vanish.
        if (i == 0 && std::abs(along.y) < 0.99f) side = glm::cross(kUp, along);
        // Carrying the last side over, less its part along the path, keeps the tube from twisting
        // suddenly between hoops.
        side = Normalized(side - along * glm::dot(side, along));
        // A tube that narrows by 3 over a distance of 4 has a step of length 5 and so a lean of
        // 0.6.
        const float lean = -step.w / std::max(glm::length(step), 1e-6f);
        hoops.push_back({Vec3(path[i]), along, side, path[i].w, lean, Fraction(i, static_cast<int>(path.size()) - 1)});
    }
    return hoops;
}

// Closes both ends with three more hoops each, the last with a radius of practically 0. Needs at
// least one hoop.
void AddDomes(std::vector<Hoop>& hoops) {
    const Hoop first = hoops.front(), last = hoops.back();
    for (const float degrees : {35.0f, 65.0f, 90.0f}) {
        const auto dome = [&](Hoop hoop, float direction) {
            hoop.lean = direction * std::sin(Radians(degrees));
            // Must come before the radius shrinks, as it needs the full one. A radius of 2 at 35
            // degrees moves the centre by 1.15 and leaves 1.64.
            hoop.centre += hoop.along * hoop.radius * hoop.lean;
            hoop.radius *= std::cos(Radians(degrees));
            return hoop;
        };
        hoops.insert(hoops.begin(), dome(first, -1));
        hoops.push_back(dome(last, 1));
    }
}

}  // namespace

Geometry Sheet(Vec2 size, int columns, int rows) {
    Geometry geometry;
    AddGrid(geometry, columns + 1, rows + 1, [&](size_t column, size_t row) {
        const Vec2 uv(Fraction(column, columns), Fraction(row, rows));
        return Vertex{Vec3((uv - 0.5f) * size, 0), -kForward, uv};
    });
    return geometry;
}

Geometry RoundedBox(Vec3 size, float bevel, int steps) {
    struct Face {
        Vec3 normal, up;
    };
    const Face faces[] = {{-kForward, kUp}, {kForward, kUp}, {kRight, kUp},
                          {-kRight, kUp},   {kUp, kForward}, {-kUp, kForward}};
    const Vec3 half = glm::abs(size) / 2.0f;
    // A larger bevel would turn the limits of the core inside out. At the full half of a cube the
    // core is a single point and the box becomes a sphere.
    bevel = Clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));

    Geometry geometry;
    for (const Face& face : faces) {
        const Vec3 right = glm::cross(face.normal, face.up);
        const Vec2 reach(glm::dot(glm::abs(right), half), glm::dot(face.up, half));
        const std::vector<float> across = BevelCuts(reach.x, bevel, steps), upwards = BevelCuts(reach.y, bevel, steps);
        AddGrid(geometry, across.size(), upwards.size(), [&](size_t column, size_t row) {
            const Vec3 onBox = face.normal * half + right * across[column] + face.up * upwards[row];
            const Vec3 core = glm::clamp(onBox, bevel - half, half - bevel);
            // Without a bevel the core is the point itself, and normalising the zero difference
            // would fail.
            const Vec3 normal = bevel > 0 ? glm::normalize(onBox - core) : face.normal;
            return Vertex{core + normal * bevel, normal, Vec2(across[column], upwards[row]) / reach * 0.5f + 0.5f};
        });
    }
    return geometry;
}

Geometry Turn(const Outline& outline, int segments, float arcDegrees) {
    Geometry geometry;
    AddGrid(geometry, segments + 1, outline.size(), [&](size_t column, size_t row) {
        const float u = Fraction(column, segments);
        // Centres the arc on -z: with 4 segments and 360 degrees the columns stand at -180, -90,
        // 0, 90 and 180.
        const float angle = Radians((u - 0.5f) * arcDegrees);
        const Vec3 outwards(std::sin(angle), 0, -std::cos(angle));
        const OutlinePoint& point = outline[row];
        // On the axis all columns share one point, so a nearly upright normal is made fully
        // upright to keep them from shading it differently. The tip of a steep cone keeps its
        // slanted normals.
        const bool smoothPole = std::abs(point.position.x) < 1e-5f && std::abs(point.normal.y) > 0.9f;
        const Vec2 normal = smoothPole ? Vec2(0, glm::sign(point.normal.y)) : point.normal;
        return Vertex{outwards * point.position.x + kUp * point.position.y,
                      outwards * normal.x + kUp * normal.y,
                      {u, point.progress}};
    });
    return geometry;
}

Geometry Extrude(std::vector<Vec2> polygon, const Extrusion& extrusion) {
    // Gives Trace the same winding whichever way round the polygon came.
    if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);
    const Outline outline = Trace(std::move(polygon), extrusion.closed ? Ends::Closed : Ends::Open);
    const std::vector<Ring> rings = RingsOf(extrusion);

    Geometry geometry;
    AddGrid(geometry, outline.size(), rings.size(), [&](size_t column, size_t row) {
        const OutlinePoint& point = outline[column];
        const Ring& ring = rings[row];
        return Vertex{Vec3(point.position - point.mitre * ring.inset, ring.z),
                      Vec3(point.normal * std::cos(ring.lean), std::sin(ring.lean)),
                      {point.progress, InverseLerp(rings.front().z, rings.back().z, ring.z)}};
    });
    if (extrusion.caps && extrusion.closed && !outline.empty()) {
        AddCap(geometry, outline, rings.front());
        AddCap(geometry, outline, rings.back());
    }
    return geometry;
}

Geometry Puff(const Outline& outline, float depth) {
    constexpr int kSteps = 6;
    float reach = 0;
    for (const OutlinePoint& point : outline) reach = std::max(reach, glm::length(point.position));

    Geometry geometry;
    AddGrid(geometry, outline.size(), kSteps + 1, [&](size_t column, size_t row) {
        const OutlinePoint& point = outline[column];
        // Runs from -90 to 90 degrees, so the first and last rows shrink to the centre and the
        // middle one is the full outline.
        const float angle = (Fraction(row, kSteps) - 0.5f) * kPi;
        const Vec2 position = point.position * std::cos(angle);
        // Perpendicular to the surface both along the outline and from row to row. The z part
        // keeps its sign only while the outline's normals point away from the origin.
        const Vec3 normal(point.normal * std::cos(angle) * depth / 2.0f,
                          std::sin(angle) * glm::dot(point.position, point.normal));
        return Vertex{Vec3(position, std::sin(angle) * depth / 2), Normalized(normal), position / (2 * reach) + 0.5f};
    });
    return geometry;
}

Geometry Sweep(const std::vector<Vec4>& path, Vec2 section, int segments, bool roundEnds) {
    std::vector<Hoop> hoops = HoopsOf(path);
    if (roundEnds) AddDomes(hoops);

    Geometry geometry;
    AddGrid(geometry, segments + 1, hoops.size(), [&](size_t column, size_t row) {
        const Hoop& hoop = hoops[row];
        const float u = Fraction(column, segments);
        const Vec3 sideways = hoop.side * std::cos(2 * kPi * u);
        const Vec3 upwards = glm::cross(hoop.along, hoop.side) * std::sin(2 * kPi * u);
        // The normal of an ellipse takes the two scales swapped: with a section of (2, 1), the
        // offset at 45 degrees goes 2 to 1 and the normal 1 to 2.
        const Vec3 outwards = Normalized(sideways * section.y + upwards * section.x);
        return Vertex{hoop.centre + (sideways * section.x + upwards * section.y) * hoop.radius,
                      outwards * std::sqrt(std::max(1 - hoop.lean * hoop.lean, 0.0f)) + hoop.along * hoop.lean,
                      {u, hoop.progress}};
    });
    return geometry;
}

}  // namespace engine::shapes
