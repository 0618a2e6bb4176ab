#pragma once

#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/shapes/shape.hpp"

/// What a mesh's description can do to a shape once it is made.
namespace engine::shapes {

/// A way across a shape, from 0 to 1: a direction, or its texture coordinate `U` or `V`.
struct Course {
    Vec3 direction = kUp;
    Vec2 uv{};
};
void Read(FieldSource source, Course& course);

/// Multiplies the colours. The shape is cut at the gradient's stops, so that none is lost between vertices.
void Shade(Geometry& geometry, const Gradient& gradient, Course along);

/// Multiplies the colours by bands with sharp edges.
struct Stripes {
    std::vector<Color> colors;
    Count count{2};
    Course along;

    void Fields(FieldList& fields) { fields("colors", colors)("count", count)("along", along); }
    void Apply(Geometry& geometry) const;
};

/// Pushes the surface about by smooth noise: for rocks, hills and clouds.
struct Lumps {
    float height = 0.1f;
    float size = 1;
    int seed = 0;

    void Fields(FieldList& fields) { fields("height", height)("size", size)("seed", seed); }
    void Apply(Geometry& geometry) const;
};

/// Scales x and z by a ramp that runs from the bottom to the top.
void Taper(Geometry& geometry, const Ramp& widths);

/// Copies, each placed like the one before it and then moved, turned and scaled once more.
struct Repetition {
    Count count;
    Vec3 offset{}, rotation{}, scale{1, 1, 1};

    /// The most by which each copy is also moved, turned and scaled at random.
    Vec3 scatter{}, tumble{};
    float vary = 0;
    int seed = 0;

    /// The copies take these colours in turn.
    std::vector<Color> colors;

    void Fields(FieldList& fields);

    /// The random turning and scaling is about `pivot`.
    void Apply(Geometry& geometry, Vec3 pivot) const;
};

void Tint(Geometry& geometry, Color color);

/// Merges equal vertices and drops unused ones.
void Weld(Geometry& geometry);

Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale);

}  // namespace engine::shapes
