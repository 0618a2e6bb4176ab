/*
 * Turns a string into painted glyphs through two caches that are filled on first use. Shaped()
 * depends on text and font alone; Lines() also on the style, the box's size and whether there is a
 * caret. Setters that alter the text, font or size go through Changed(), which drops both caches
 * and asks for a new layout. Paint draws shadow, outline and letters from the same lines, or
 * leaves the work to PaintWithCaret.
 */
#include "engine/gui/text.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/gui/painter.hpp"
#include "engine/text/faces.hpp"

namespace engine {
namespace {

/// Glyphs smaller than this, in pixels to the em, are made with two columns to a pixel.
constexpr float kOversampleBelow = 64;
constexpr float kLargestEmPixels = 400;
constexpr double kCaretBlinkSeconds = 1;
constexpr float kCaretEms = 0.08f;

/// In ems from the line's left end.
float CaretOffset(const ShapedLine& line, size_t character) {
    // Glyphs run from left to right on screen, so falling character numbers mean a right-to-left
    // line. Three glyphs of 0.5 with the caret before character 1 give 0.5 from the left, or 1.5 -
    // 0.5 = 1 if right to left.
    const bool rightToLeft = !line.glyphs.empty() && line.glyphs.front().character > line.glyphs.back().character;
    float before = 0;
    for (const ShapedGlyph& glyph : line.glyphs) before += glyph.character < character ? glyph.advance : 0;
    return rightToLeft ? line.width - before : before;
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("text", m_text)("playerText", m_playerText)("weight", m_weight)("align", m_align)("font", m_style.font);
    fields("size", m_style.size)("minSize", m_style.minSize)("lineHeight", m_style.lineHeight);
    fields("wrap", m_style.wrap)("shrink", m_style.shrink)("ellipsis", m_style.ellipsis);
}

void Text::OnAttach() {
    Graphic::OnAttach();
    // The fields fill m_text without going through SetText, so its glyphs are asked for here.
    if (!m_playerText) RequireGlyphs(m_text);
}

void Text::SetText(std::string text) {
    if (!m_playerText && text != m_text) RequireGlyphs(text);
    SetPlayerText(std::move(text));
}

void Text::SetPlayerText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_style.size, size) != size) Changed();
}

void Text::SetFont(Font font) {
    if (std::exchange(m_style.font, font) != font) Changed();
}

// Alignment is read only while painting, so both caches stay good.
void Text::SetAlignment(Alignment align) { m_align = align; }

void Text::SetCaret(std::optional<size_t> index) {
    m_caret = index;
    // A caret turns wrapping, shrinking and the ellipsis off, so the lines may change; the shaped
    // text does not.
    m_lines.reset();
}

void Text::Changed() {
    m_shaped.reset();
    m_lines.reset();
    Layout::Invalidate(Object());
    GeometryChanged();
}

const ShapedText& Text::Shaped() const { return m_shaped ? *m_shaped : m_shaped.emplace(m_text, m_style.font); }

float Text::PreferredWidth() const { return Shaped().Width() * m_style.size; }

float Text::PreferredHeight() const { return TextLayout::HeightAt(Shaped(), m_style, Box().Width()); }

const TextLayout& Text::Lines() const {
    // The box's size is compared at each call, so a resize needs no notice to this class.
    if (m_lines && m_linesRoom == Box().Size()) return *m_lines;
    TextStyle style = m_style;
    if (m_caret) style.wrap = style.shrink = style.ellipsis = false;
    m_linesRoom = Box().Size();
    return m_lines.emplace(Shaped(), style, m_linesRoom);
}

void Text::Paint(Painter& painter) {
    // Comes before the test for empty text, as an empty field still has a caret to show.
    if (m_caret) return PaintWithCaret(painter);
    if (m_text.empty() || Alpha() <= 0) return;

    const auto faded = [this](Color color) { return color.WithAlpha(color.a * Alpha()); };
    // The outline shrinks with the text: a width of 2 at size 40 becomes 1 when the lines are
    // shown at 20.
    const float spread = m_outline.width * Lines().size / m_style.size;
    if (m_shadow) PaintLines(painter, m_shadow->offset, spread, faded(m_shadow->color), true);
    if (spread > 0) PaintLines(painter, {0, 0}, spread, faded(m_outline.color), true);
    PaintLines(painter, {0, 0}, 0, GetColor(), false);
}

void Text::PaintLines(Painter& painter, Vec2 offset, float spread, Color color, bool underneath) const {
    const TextLayout& layout = Lines();
    // Rounding to quarter pixels lets nearly equal sizes ask for the same glyph. Size 10 at a
    // scale of 2.01 gives 20.1, rounded to 20. The units per pixel come from the rounded value, so
    // the text still appears at size 10.
    const float emPixels = Clamp(std::round(layout.size * painter.RasterScale() * 4) / 4, 1.0f, kLargestEmPixels);
    const float unitsPerPixel = layout.size / emPixels;
    GlyphRequest request{.emPixels = emPixels, .oversampling = emPixels < kOversampleBelow ? 2 : 1};

    for (size_t line = 0; line < layout.lines.size(); ++line) {
        Vec2 origin = layout.LineOrigin(line, Box().Area(), m_align.Fraction());
        // Only the height is snapped. The offset is added afterwards, so it keeps its fraction.
        origin = Vec2(origin.x, painter.Snap(origin).y) + offset;
        for (const ShapedGlyph& shaped : layout.lines[line].glyphs) {
            // The fallback scripts are denser, and would clog at the full weight.
            const float weight = m_weight * (shaped.face == Faces::Primary(m_style.font) ? 1 : 0.4f);
            // In pixels, rounded to eighths: a spread of 1 at 0.5 units per pixel, plus a weight
            // of 0.02 at 20 pixels, is 2.4 and becomes 2.375.
            request.spread = std::round((spread / unitsPerPixel + weight * emPixels) * 8) / 8;
            request.face = shaped.face;
            request.index = shaped.index;
            const Atlas::Glyph& glyph = painter.GetAtlas().Find(request);
            // A picture such as an emoji is left out of the outline and the shadow, which would only show as a
            // blot of its colours behind it.
            if (glyph.area.width == 0 || (glyph.coloured && underneath)) continue;
            const Vec2 corner = origin + shaped.position * layout.size + glyph.area.Min() * unitsPerPixel;
            const Rect area{corner.x, corner.y, glyph.area.width * unitsPerPixel, glyph.area.height * unitsPerPixel};
            // White leaves a picture's own colours as they are, while the alpha still fades it.
            const Color tint = glyph.coloured ? kWhite.WithAlpha(color.a) : color;
            painter.Quad(area, {.color = tint, .area = area, .picture = glyph.uv});
        }
    }
}

void Text::PaintWithCaret(Painter& painter) const {
    const TextLayout& layout = Lines();
    const Rect area = Box().Area();
    const float width = layout.size * kCaretEms;
    // Lines() must hold at least one line here, even for empty text, because front() is taken
    // below.
    const Vec2 origin = layout.LineOrigin(0, area, m_align.Fraction());
    const float caret = origin.x + CaretOffset(layout.lines.front(), *m_caret) * layout.size;
    // The text moves by as much as the caret is held back. In a box from 0 to 100 with a caret 4
    // wide, one at 130 is shown at 96 and the text shifts by -34.
    const float shown = Clamp(caret, area.x, area.Max().x - width);

    // The left and right edges, each as a point and a direction that faces inwards.
    const Painter::Cut box(painter, {{area.Min(), {1, 0}}, {area.Max(), {-1, 0}}});
    PaintLines(painter, {shown - caret, 0}, 0, GetColor(), false);
    if (std::fmod(Time::Unscaled(), kCaretBlinkSeconds) < kCaretBlinkSeconds * 0.6) {
        painter.Quad({shown, origin.y - layout.size * 0.2f, width, layout.size * 1.15f}, {GetColor()});
    }
}

}  // namespace engine
