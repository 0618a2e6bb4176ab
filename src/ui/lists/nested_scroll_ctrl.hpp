#pragma once

#include "ui/lists/scroll_rect_base.hpp"

namespace game {

/// Sits on a scroll view inside another, and gives each drag to the one whose axis it first follows.
class MainUIScrollRectInsideCtrl final : public Component, public DragListener, public PressListener {
public:
    void Fields(FieldList& fields) override;

    Callback<> Event_OnClick;

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Event_OnClick(); }

    void ChooseView(const PointerEvent& event);

    Handle<ScrollRectBase> anotherScrollRect;
    bool thisIsUpAndDown = true;
    bool m_undecided = false;
    bool m_outerHasDrag = false;
};

}  // namespace game
