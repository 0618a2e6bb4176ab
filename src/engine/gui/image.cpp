#include "engine/gui/image.hpp"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
REGISTER_COMPONENT(Image);

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("sprite", m_sprite)("fit", m_fit)("slice", m_slice);
    fields("radius", m_radius)("gradient", m_gradient)("border", m_border)("ring", m_ring);
    fields("lip", m_lip)("lipColor", m_lipColor)("fill", m_fillAmount)("fillDirection", m_fillDirection);
}

void Image::OnAttach() {
    Graphic::OnAttach();
    if (Box().AnchorMin() == Box().AnchorMax() && Box().Size() == Vec2(0)) SetNativeSize();
}

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    Layout::Invalidate(Object());
    GeometryChanged();
}

void Image::SetNativeSize() {
    if (m_sprite) Box().SetSize(m_sprite->Size());
}

Vec2 Image::PreferredSize() { return m_sprite ? m_sprite->Size() : Box().Size(); }

}  // namespace engine
