#pragma once

#include "engine/core/fields.hpp"

namespace engine {

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets All(float distance) { return {distance, distance, distance, distance}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect area) const {
        return {area.x + left, area.y + bottom, area.width - left - right, area.height - top - bottom};
    }
    bool operator==(const Insets&) const = default;
};

/// One number, `[sideways, vertical]`, `[left, top, right, bottom]`, or a map of some of those four.
void Read(FieldSource source, Insets& insets);

/// Written as `center`, `top`, `bottom-left` and so on. (0, 0) is the bottom left and (1, 1) the top right.
struct Alignment {
    float x = 0.5f, y = 0.5f;

    Vec2 Fraction() const { return {x, y}; }
    bool operator==(const Alignment&) const = default;
};

void Read(FieldSource source, Alignment& alignment);

}  // namespace engine
