#include "engine/text/shaping.hpp"

#include <raqm.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/core/text.hpp"
#include "engine/text/faces.hpp"

namespace engine {
namespace {

/// Shaping is done once, unhinted and large, and scaled from there.
constexpr float kShapingPixels = 128;
constexpr float kUnitsPerEm = kShapingPixels * 64;

/// Accents and joiners have to be shaped in one run with the letter before them.
bool ClingsToPrevious(char32_t c) { return (c >= 0x300 && c <= 0x36F) || (c > 0xA0 && IsInvisible(c)); }

std::vector<int> ChooseFaces(std::u32string_view characters, Font font) {
    std::vector<int> faces;
    for (const char32_t character : characters) {
        const bool clings = !faces.empty() && ClingsToPrevious(character) && Faces::Has(faces.back(), character);
        faces.push_back(clings ? faces.back() : Faces::Find(character, font).value_or(Faces::Primary(font)));
    }
    return faces;
}

}  // namespace

ShapedLine ShapeLine(std::u32string_view characters, Font font) {
    if (characters.empty()) return {};
    const std::vector<int> faces = ChooseFaces(characters, font);
    const std::vector<uint32_t> codes(characters.begin(), characters.end());

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    for (size_t start = 0, end = 0; start < faces.size(); start = end) {
        while (end < faces.size() && faces[end] == faces[start]) ++end;
        raqm_set_freetype_face_range(shaper.get(), Faces::Sized(faces[start], kShapingPixels), start, end - start);
    }
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    ShapedLine line;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const Vec2 position = Vec2(line.width, 0) + Vec2(glyph.x_offset, glyph.y_offset) / kUnitsPerEm;
        line.glyphs.push_back(
            {faces[glyph.cluster], glyph.index, glyph.cluster, position, glyph.x_advance / kUnitsPerEm});
        line.width += line.glyphs.back().advance;
    }
    return line;
}

ShapedText::ShapedText(std::string_view utf8, Font font) : font(font) {
    for (const std::string_view source : Split(utf8, "\n")) {
        Paragraph& paragraph = paragraphs.emplace_back(Paragraph{DecodeUtf8(source)});
        std::ranges::replace(paragraph.characters, U'\t', U' ');
        std::erase_if(paragraph.characters, [](char32_t character) { return character < U' '; });
        paragraph.whole = ShapeLine(paragraph.characters, font);
        paragraph.advances.resize(paragraph.characters.size());
        for (const ShapedGlyph& glyph : paragraph.whole.glyphs) paragraph.advances[glyph.character] += glyph.advance;
    }
}

float ShapedText::Width() const {
    float width = 0;
    for (const Paragraph& paragraph : paragraphs) width = std::max(width, paragraph.whole.width);
    return width;
}

}  // namespace engine
