#pragma once

#include "engine/core/fields.hpp"

namespace engine {

/// Multiplied into an image's colour. Templates give `[top, bottom]`, `{left, right}`, or all four by name.
struct CornerColors {
    Color bottomLeft, topLeft, topRight, bottomRight;

    /// (0, 0) is the bottom left and (1, 1) the top right.
    Color At(Vec2 fraction) const;
};

void Read(FieldSource source, CornerColors& colors);

/// Templates give one number, `full` for a pill or circle, or four numbers clockwise from the top left.
struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    bool operator==(const CornerRadii&) const = default;
};

void Read(FieldSource source, CornerRadii& radii);

struct RoundedRect {
    /// Radii that are too large for the area are cut down.
    RoundedRect(Rect area, CornerRadii radii);

    /// With its edge moved outwards all round; inwards for a negative distance.
    RoundedRect Grown(float distance) const;
    float LargestRadius() const;

    Rect area;
    CornerRadii radii;
};

}  // namespace engine
