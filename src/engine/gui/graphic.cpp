/*
 * Reads a graphic's template fields and, once attached, passes each resize of its rectangle on as
 * `GeometryChanged`.
 */
#include "engine/gui/graphic.hpp"

namespace engine {

REGISTER_COMPONENT_AS(Graphic, "HitArea");

void Graphic::Fields(FieldList& fields) {
    fields("color", m_color)("grey", m_grey)("outline", m_outline)("shadow", m_shadow);
    fields("hit", m_hitTarget)("hitMargin", m_hitMargin);
}

void Graphic::OnAttach() {
    Box().Resized.Connect(*this, [this] { GeometryChanged(); });
}

}  // namespace engine
