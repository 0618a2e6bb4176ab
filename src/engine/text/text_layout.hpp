#pragma once

#include <optional>
#include <vector>

#include "engine/text/shaping.hpp"

namespace engine {

struct TextStyle {
    Font font = Font::Bold;
    float size = 34;

    /// How far it may shrink to fit; by default to six tenths.
    std::optional<float> minSize;

    /// In ems.
    float lineHeight = 1.25f;
    bool wrap = true;
    bool shrink = true;
    bool ellipsis = true;
};

/// A text broken into lines that fit a box.
struct TextLayout {
    TextLayout(const ShapedText& text, const TextStyle& style, Vec2 room);

    /// The height that the text needs at its full size.
    static float HeightAt(const ShapedText& text, const TextStyle& style, float width);

    Vec2 Extent() const;

    /// Where a line's baseline starts when the text is aligned in `area`; (0, 0) aligns it to the bottom left.
    Vec2 LineOrigin(size_t line, Rect area, Vec2 align) const;

    /// The font size after shrinking.
    float size = 0;
    float lineHeight = 0;

    /// Some of the text gave way to an ellipsis.
    bool cut = false;
    std::vector<ShapedLine> lines;
};

}  // namespace engine
