/*
 * Routes each drag to the inner scroll view on this object or to the outer one. A drag starts
 * undecided, and its first move picks the view. Its end enables the inner view again, whichever
 * had the drag.
 */
#include "ui/lists/nested_scroll_ctrl.hpp"

namespace game {

REGISTER_COMPONENT(MainUIScrollRectInsideCtrl);

void MainUIScrollRectInsideCtrl::Fields(FieldList& fields) {
    fields("anotherScrollRect", anotherScrollRect)("thisIsUpAndDown", thisIsUpAndDown);
}

void MainUIScrollRectInsideCtrl::OnBeginDrag(const PointerEvent&) {
    m_undecided = anotherScrollRect && anotherScrollRect->UseDrag();
}

// The inner view is on this object and hears the drag by itself for as long as it is enabled.
void MainUIScrollRectInsideCtrl::ChooseView(const PointerEvent& event) {
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    m_undecided = false;
    // Equal flags mean that the move crosses the inner axis: with thisIsUpAndDown set, a delta of
    // (6, 2) goes to the outer view and (2, 6) stays inside.
    m_outerHasDrag = sideways == thisIsUpAndDown;
    if (!m_outerHasDrag) return;

    Object().Require<ScrollRectBase>().SetEnabled(false);
    // The outer view needs its own start before OnDrag forwards this same event.
    anotherScrollRect->OnBeginDrag(event);
}

void MainUIScrollRectInsideCtrl::OnDrag(const PointerEvent& event) {
    if (m_undecided) ChooseView(event);
    if (m_outerHasDrag) anotherScrollRect->OnDrag(event);
}

void MainUIScrollRectInsideCtrl::OnEndDrag(const PointerEvent& event) {
    if (m_outerHasDrag) anotherScrollRect->OnEndDrag(event);
    m_outerHasDrag = false;
    Object().Require<ScrollRectBase>().SetEnabled(true);
}

}  // namespace game
