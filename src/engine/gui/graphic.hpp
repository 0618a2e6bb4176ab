#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/gui/gui_rect.hpp"

namespace engine {

class Painter;

/// A line around a shape, a picture or letters.
struct Outline {
    float width = 0;
    Color color = kBlack;

    void Fields(FieldList& fields) { fields("width", width)("color", color); }
};

struct Shadow {
    Color color{0, 0, 0, 0.25f};
    Vec2 offset{0, -6};

    /// Only shapes and rounded pictures have soft shadows.
    float blur = 0;

    void Fields(FieldList& fields) { fields("color", color)("offset", offset)("blur", blur); }
};

/// Something in a rectangle that is drawn and can be hit. By itself, `HitArea` in templates, it is invisible.
class Graphic : public GuiComponent {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// Drawn without its hues.
    bool Grey() const { return m_grey; }
    void SetGrey(bool grey) { m_grey = grey; }

    void SetOutline(Outline outline) { m_outline = outline; }
    void SetShadow(std::optional<Shadow> shadow) { m_shadow = shadow; }

    bool HitTarget() const { return m_hitTarget; }
    void SetHitTarget(bool target) { m_hitTarget = target; }

    /// How far beyond its rectangle it is still hit.
    float HitMargin() const { return m_hitMargin; }

    /// Its rectangle was resized, or its text or picture changed. Raised at once.
    Signal<> GeometryChanged;

    /// Draws in the object's own space.
    virtual void Paint(Painter&) {}

    void Fields(FieldList& fields) override;

protected:
    void OnAttach() override;

    Outline m_outline;
    std::optional<Shadow> m_shadow;

private:
    Color m_color = kWhite;
    bool m_grey = false;
    bool m_hitTarget = true;
    float m_hitMargin = 0;
};

}  // namespace engine
