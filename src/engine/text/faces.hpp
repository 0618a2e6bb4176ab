#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/font.hpp"

struct FT_FaceRec_;

namespace engine {

/// A glyph as coverage, one byte to a pixel and the top row first.
struct GlyphImage {
    bool Coloured() const { return !pixels.empty(); }

    int width = 0;
    int height = 0;

    /// From the pen's position on the baseline to the top-left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;

    /// For a glyph with colours of its own, such as an emoji: red, green, blue and straight alpha to a pixel, whose
    /// alpha is also the coverage. Empty for one that takes the colour of its text.
    std::vector<uint8_t> pixels;
};

struct GlyphRequest {
    int face = 0;
    uint32_t index = 0;
    float emPixels = 0;

    /// Fattens it by this many pixels all round, for an outline.
    float spread = 0;

    /// Columns to a pixel. More than one keeps it sharp when it is drawn between pixels.
    int oversampling = 1;

    auto operator<=>(const GlyphRequest&) const = default;
};

/// The font files, by number. Each is opened when it is first needed.
namespace Faces {

int Primary(Font font);

/// The first that has the character, starting with the font's own.
std::optional<int> Find(char32_t character, Font font);
bool Has(int face, char32_t character);

/// Set to this size; a font of fixed sizes only, such as the emoji, to its own. Throws if the file cannot be opened.
FT_FaceRec_* Sized(int face, float emPixels);

GlyphImage Rasterize(const GlyphRequest& request);

}  // namespace Faces

/// Spaces, joiners, direction marks and the like, which need no glyph.
bool IsInvisible(char32_t character);

}  // namespace engine
