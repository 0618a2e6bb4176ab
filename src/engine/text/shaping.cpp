#include "engine/text/shaping.hpp"

#include <fmt/core.h>
#include <raqm.h>

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/text/faces.hpp"

namespace engine {
namespace {

/// Shaping is done once, unhinted and large, and scaled from there.
constexpr float kShapingPixels = 128;
constexpr float kUnitsPerEm = kShapingPixels * 64;

/// Accents and joiners have to be shaped in one run with the letter before them.
bool ClingsToPrevious(char32_t c) { return (c >= 0x300 && c <= 0x36F) || (c > 0xA0 && IsInvisible(c)); }

/// A character that no font has is drawn as the first font's box for a missing glyph. It is said once, as a warning:
/// the texts of the player's own, such as the names of music files, may hold anything.
int Missing(char32_t character, Font font) {
    static std::unordered_set<char32_t> told;
    if (!IsInvisible(character) && told.insert(character).second) {
        Log::Warning(fmt::format("No font has U+{:04X}; it is drawn as a box", static_cast<uint32_t>(character)));
    }
    return Faces::Primary(font);
}

std::vector<int> ChooseFaces(std::u32string_view characters, Font font) {
    std::vector<int> faces;
    for (const char32_t character : characters) {
        const bool clings = !faces.empty() && ClingsToPrevious(character) && Faces::Has(faces.back(), character);
        if (clings) {
            faces.push_back(faces.back());
        } else if (const std::optional<int> face = Faces::Find(character, font)) {
            faces.push_back(*face);
        } else {
            faces.push_back(Missing(character, font));
        }
    }
    return faces;
}

/// Shaped lengths are in 26.6 pixels of the size that the face was set to: the shaping size, or a picture font's own.
float UnitsPerEm(FT_Face sized) {
    return FT_IS_SCALABLE(sized) ? kUnitsPerEm : static_cast<float>(sized->size->metrics.y_ppem) * 64;
}

}  // namespace

ShapedLine ShapeLine(std::u32string_view characters, Font font) {
    if (characters.empty()) return {};
    const std::vector<int> faces = ChooseFaces(characters, font);
    const std::vector<uint32_t> codes(characters.begin(), characters.end());

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    std::vector<float> units(faces.size());
    for (size_t start = 0, end = 0; start < faces.size(); start = end) {
        while (end < faces.size() && faces[end] == faces[start]) ++end;
        const FT_Face sized = Faces::Sized(faces[start], kShapingPixels);
        std::fill(units.begin() + static_cast<ptrdiff_t>(start), units.begin() + static_cast<ptrdiff_t>(end),
                  UnitsPerEm(sized));
        raqm_set_freetype_face_range(shaper.get(), sized, start, end - start);
    }
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    ShapedLine line;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const float perEm = units[glyph.cluster];
        const Vec2 position = Vec2(line.width, 0) + Vec2(glyph.x_offset, glyph.y_offset) / perEm;
        line.glyphs.push_back({faces[glyph.cluster], glyph.index, glyph.cluster, position, glyph.x_advance / perEm});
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
