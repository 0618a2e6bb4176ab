#pragma once

#include <memory>
#include <string>

#include "engine/gui/graphic.hpp"
#include "engine/gui/layout.hpp"
#include "engine/text/text_layout.hpp"

namespace engine {

/// Shaped text in any script. By default it wraps, then shrinks, then ends in an ellipsis, so it never overflows.
class Text : public Graphic, public Measurable {
public:
    Text() { SetHitTarget(false); }

    const std::string& GetText() const { return m_text; }

    /// A character that no font has is a fault, unless the template says `playerText: true`.
    void SetText(std::string text);

    /// For what the player typed or named, where a missing character is nobody's fault.
    void SetPlayerText(std::string text);

    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);
    Font GetFont() const { return m_style.font; }
    void SetFont(Font font);
    void SetAlignment(Alignment align);

    /// On one line for each paragraph, at the full font size.
    float PreferredWidth() const;

    /// Wrapped to the rectangle's width, at the full font size.
    float PreferredHeight() const;
    Vec2 PreferredSize() override { return {PreferredWidth(), PreferredHeight()}; }

    /// The lines as they are shown, after shrinking and cutting.
    const TextLayout& Lines() const;

    /// For a text field: keeps to one line at full size, and scrolls to show a caret before this character.
    void SetCaret(std::optional<size_t> index);

    void Paint(Painter& painter) override;
    void Fields(FieldList& fields) override;

protected:
    void OnAttach() override;

private:
    void Changed();
    /// `underneath` for the shadow and the outline, which are painted before the text itself.
    void PaintLines(Painter& painter, Vec2 offset, float spread, Color color, bool underneath) const;
    void PaintWithCaret(Painter& painter) const;
    const ShapedText& Shaped() const;

    std::string m_text;
    TextStyle m_style;
    Alignment m_align;
    float m_weight = 0;
    bool m_playerText = false;
    std::optional<size_t> m_caret;

    mutable std::optional<ShapedText> m_shaped;
    mutable std::optional<TextLayout> m_lines;
    mutable Vec2 m_linesRoom{};
};

}  // namespace engine
