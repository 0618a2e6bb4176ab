#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/font.hpp"

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    int face = 0;
    uint32_t index = 0;

    /// The first of the characters that it stands for.
    size_t character = 0;
    Vec2 position{};
    float advance = 0;
};

/// One line's glyphs from left to right, whichever way its scripts run.
struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

ShapedLine ShapeLine(std::u32string_view characters, Font font);

/// A text shaped as one line to a paragraph, from which it can be broken into lines at any size.
struct ShapedText {
    struct Paragraph {
        std::u32string characters;
        ShapedLine whole;

        /// For each character. One that shares a glyph with the character before it has none.
        std::vector<float> advances;
    };

    ShapedText(std::string_view utf8, Font font);

    /// Of the widest paragraph, in ems.
    float Width() const;

    Font font;
    std::vector<Paragraph> paragraphs;
};

}  // namespace engine
