#pragma once

#include <memory>

#include "engine/gui/graphic.hpp"
#include "engine/gui/layout.hpp"
#include "engine/gui/shapes.hpp"
#include "engine/gui/sprite.hpp"

namespace engine {

class Material;
struct Brush;

/// How a picture takes up a rectangle of another shape. `Cover` crops it.
enum class ImageFit { Contain, Cover, Stretch };
ENUM_NAMES(ImageFit, Contain, Cover, Stretch)

/// The way in which a partly filled image grows. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };
ENUM_NAMES(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// A picture, or without one a plain shape: a rectangle, rounded or not, a pill, a circle or a ring.
class Image : public Graphic, public Measurable {
public:
    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite);

    /// Makes the rectangle as large as the picture.
    void SetNativeSize();

    /// The part that is drawn, 0..1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    void SetCornerColors(std::optional<CornerColors> colors) { m_gradient = colors; }
    void SetRadius(float radius) { m_radius = {radius, radius, radius, radius}; }

    /// Null for the GUI's own.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    Vec2 PreferredSize() override;
    void Paint(Painter& painter) override;
    void Fields(FieldList& fields) override;

protected:
    void OnAttach() override;

private:
    void PaintPart(Painter& painter) const;
    void PaintRingEnds(Painter& painter) const;
    void PaintShape(Painter& painter, Rect area, const Brush& brush) const;
    void PaintPicture(Painter& painter, Rect area) const;

    SpritePtr m_sprite;
    std::shared_ptr<Material> m_material;
    std::optional<ImageFit> m_fit;
    std::optional<Insets> m_slice;
    std::optional<CornerColors> m_gradient;
    CornerRadii m_radius;
    Outline m_border;
    float m_ring = 0;
    float m_lip = 0;
    std::optional<Color> m_lipColor;
    FillDirection m_fillDirection = FillDirection::Right;
    float m_fillAmount = 1;
};

}  // namespace engine
