#pragma once

#include "engine/gui/gui_rect.hpp"

namespace engine {

/// What lies below this object is neither drawn nor hit outside its rectangle.
class ClipMask final : public GuiComponent {
public:
    Rect ScreenArea() const;

    void Fields(FieldList& fields) override { fields("padding", m_padding); }

private:
    Insets m_padding;
};

}  // namespace engine
