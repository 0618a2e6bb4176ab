#include "engine/gui/text.hpp"

#include <algorithm>

#include "engine/core/time.hpp"

namespace engine {
REGISTER_COMPONENT(Text);

void Text::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("text", m_text)("playerText", m_playerText)("align", m_align)("font", m_style.font);
    fields("size", m_style.size)("minSize", m_style.minSize)("lineHeight", m_style.lineHeight);
    fields("wrap", m_style.wrap)("shrink", m_style.shrink)("ellipsis", m_style.ellipsis);
}

void Text::OnAttach() {
    Graphic::OnAttach();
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

void Text::SetAlignment(Alignment align) { m_align = align; }

void Text::SetCaret(std::optional<size_t> index) {
    m_caret = index;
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
    if (m_lines && m_linesRoom == Box().Size()) return *m_lines;
    TextStyle style = m_style;
    if (m_caret) style.wrap = style.shrink = style.ellipsis = false;
    m_linesRoom = Box().Size();
    return m_lines.emplace(Shaped(), style, m_linesRoom);
}

}  // namespace engine
