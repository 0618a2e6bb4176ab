/*
 * Sizes the object's rectangle to what one of its measurable components prefers, within a minimum
 * and maximum. The setters invalidate the object only on a real change, and Arrange then does the
 * fitting.
 */
#include "engine/gui/size_fitter.hpp"

namespace engine {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::Fields(FieldList& fields) { fields("width", m_width)("height", m_height)("min", m_min)("max", m_max); }

void SizeFitter::SetFitsWidth(bool fits) {
    if (std::exchange(m_width, fits) != fits) Invalidate(Object());
}

void SizeFitter::SetFitsHeight(bool fits) {
    if (std::exchange(m_height, fits) != fits) Invalidate(Object());
}

void SizeFitter::Arrange() {
    // A layout of the children counts before the object's own background.
    Measurable* content = nullptr;
    for (Component* component : Object().Components()) {
        auto* measurable = dynamic_cast<Measurable*>(component);
        if (measurable && (!content || dynamic_cast<Layout*>(component))) content = measurable;
    }
    if (!content) return;

    constexpr float kRounding = 0.01f;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? m_width : m_height)) continue;
        // Width is set before the height is measured, so a preferred height that depends on the
        // width sees the new one.
        Vec2 size = Box().Size();
        size[axis] = Clamp(content->PreferredSize()[axis], m_min[axis], m_max[axis]);
        // Differences up to a hundredth of a pixel are ignored, so rounding alone does not resize
        // the rectangle.
        if (std::abs(size[axis] - Box().Size()[axis]) > kRounding) Box().SetSize(size);
    }
}

}  // namespace engine
