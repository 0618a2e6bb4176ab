/*
 * Raises a list's top edge over its header on upward drags and lowers it again on downward ones.
 * Attach must run first, since Drag works with the handles and the header height that it stores.
 * The total lift is kept in m_raise, which Raise updates together with the list, the header and
 * its followers.
 */
#include "ui/lists/header_drag.hpp"

#include <algorithm>

namespace game {

void HeaderDrag::Fields(FieldList& fields) {
    fields("m_canMove", m_canMove)("m_moveRts", m_moveRts)("m_moveOffsetTop", m_moveOffsetTop);
    fields("AdditionMoveRtsList", AdditionMoveRtsList);
}

void HeaderDrag::Attach(GuiRect& list, GuiRect& content) {
    m_list = &list;
    m_content = &content;
    m_headerHeight = m_moveRts ? m_moveRts->Height() : 0;
}

void HeaderDrag::Drag(float delta) {
    if (!m_canMove) return;

    const bool pulledPastTop = m_content->OffsetMax().y + delta < 0;
    if (delta > 0 && Uncovered() > m_moveOffsetTop) {
        Raise(std::min(delta, Uncovered() - m_moveOffsetTop));
    } else if (delta < 0 && pulledPastTop && m_raise + delta >= 0) {
        Raise(delta);
    }
}

void HeaderDrag::EndDrag(float delta) {
    // Drag skips a downward step that would take m_raise below 0, so the rest is closed here: at
    // 10 raised, a delta of -30 lowers by 10.
    if (m_raise + delta < 0) Raise(-m_raise);
}

void HeaderDrag::Raise(float height) {
    if (height == 0) return;

    const Vec2 step{0, height};
    m_raise += height;
    m_list->SetOffsetMax(m_list->OffsetMax() + step);
    if (m_moveRts) m_moveRts->SetAnchoredPosition(m_moveRts->AnchoredPosition() + step);
    for (GuiRect* follower : AdditionMoveRtsList) {
        if (follower) follower->SetAnchoredPosition(follower->AnchoredPosition() + step);
    }
}

}  // namespace game
