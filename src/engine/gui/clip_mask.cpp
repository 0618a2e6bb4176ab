/*
 * Insets the object's screen rectangle by the template's padding.
 */
#include "engine/gui/clip_mask.hpp"

namespace engine {

REGISTER_COMPONENT(ClipMask);

Rect ClipMask::ScreenArea() const { return m_padding.Shrink(Box().ScreenArea()); }

}  // namespace engine
