#pragma once

#include <vector>

#include "engine/gui/gui_rect.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Lets a list grow over the header above it as it is dragged up, and shrink back once its content is at the top.
class HeaderDrag {
public:
    void Fields(FieldList& fields);

    /// Takes the present layout as the one at rest.
    void Attach(GuiRect& list, GuiRect& content);

    /// `delta` is in pixels, upwards.
    void Drag(float delta);
    void EndDrag(float delta);

    /// The part of the header that always stays uncovered.
    float m_moveOffsetTop = 0;

private:
    float Uncovered() const { return m_headerHeight - m_raise; }
    void Raise(float height);

    bool m_canMove = false;
    Handle<GuiRect> m_moveRts;
    std::vector<Handle<GuiRect>> AdditionMoveRtsList;

    Handle<GuiRect> m_list;
    Handle<GuiRect> m_content;
    float m_headerHeight = 0;
    float m_raise = 0;
};

}  // namespace game
