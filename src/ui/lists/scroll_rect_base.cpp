/*
 * Adds paging to a scroll view. SetPage and Release choose currentPage, and Update glides the
 * content there once no paged drag holds it. EndDragItem is raised after currentPage is set, so
 * that listeners can read the new page from the view.
 */
#include "ui/lists/scroll_rect_base.hpp"

#include <algorithm>

#include "engine/gui/layout.hpp"

namespace game {
namespace {

constexpr float kTurnDistance = 400;
constexpr float kGlidePerSecond = 15;
constexpr float kSnapDistance = 2;

}  // namespace

REGISTER_COMPONENT(ScrollRectBase);

void ScrollRectBase::Fields(FieldList& fields) {
    ScrollRect::Fields(fields);
    fields("UsePage", UsePage)("UseDrag", m_useDrag)("SpeedCritical", SpeedCritical)("pageSize", m_pageSize);
}

void ScrollRectBase::SetPageGrid(SceneObject& grid, int count) {
    UsePage = true;
    Page_Count = count;
    currentPage = Clamp(currentPage, 0, std::max(count - 1, 0));
    m_gliding = true;

    const float allWidth = m_pageSize.x * count;
    Content()->SetSizeDelta({allWidth, m_pageSize.y});
    if (grid.Get<Layout>()) return;

    for (int i = 0; i < grid.ChildCount(); ++i) {
        GuiRect& page = GuiRect::Of(grid.Child(i));
        page.SetAnchoredPosition({-allWidth / 2 + Box().Width() * i, 0});
        page.SetSizeDelta({-allWidth, 0});
    }
}

void ScrollRectBase::SetPage(int page, bool animate, Callback<> onFinish) {
    if (page == currentPage) return;

    currentPage = page;
    // A callback still waiting for an earlier glide is replaced here without being called.
    mPageAniFinish = std::move(onFinish);
    DragPage(page);
    if (animate) {
        m_gliding = true;
    } else if (Horizontal()) {
        SetHorizontalPosition(PagePosition());
    }
    EndDragItem(currentPage);
}

void ScrollRectBase::SetUseDrag(bool use) {
    m_useDrag = use;
    if (!use) m_pageDragging = false;
}

void ScrollRectBase::OnBeginDrag(const PointerEvent& event) {
    if (!m_useDrag) return;

    ScrollRect::OnBeginDrag(event);
    m_pageDragging = UsePage;
    // Set at the start, while m_pageDragging holds Update back, so that the content glides to a
    // page whether the drag ends by release, by disabling or by SetUseDrag.
    m_gliding = UsePage;
    BeginDragPos = event.position.x;
    m_lastStepX = 0;
}

void ScrollRectBase::OnDrag(const PointerEvent& event) {
    if (!m_useDrag) return;

    ScrollRect::OnDrag(event);
    m_lastStepX = event.delta.x;
    Drag(event);
}

void ScrollRectBase::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    if (m_pageDragging) Release(event.position.x);
}

void ScrollRectBase::OnScroll(const PointerEvent& event) {
    // The wheel would leave the content between two pages.
    if (!UsePage) ScrollRect::OnScroll(event);
}

void ScrollRectBase::OnDisable() {
    ScrollRect::OnDisable();
    m_pageDragging = false;
}

void ScrollRectBase::Release(float pointerX) {
    const float leftwards = BeginDragPos - pointerX;
    // A flick or a long drag turns one page, in the direction of the whole drag: from x 600 to 150
    // is 450 leftwards, more than 400, so the next page.
    if (std::abs(m_lastStepX) > SpeedCritical || std::abs(leftwards) > kTurnDistance) {
        currentPage = Clamp(currentPage + (leftwards < 0 ? -1 : 1), 0, std::max(Page_Count - 1, 0));
    }
    m_pageDragging = false;
    StopMovement();
    EndDragItem(currentPage);
}

float ScrollRectBase::PagePosition() const {
    // With five pages, index 1 sits at 0.25. A single page gives 0, which avoids a division by
    // zero.
    return Page_Count > 1 ? static_cast<float>(currentPage) / (Page_Count - 1) : 0;
}

void ScrollRectBase::Update(float dt) {
    if (!m_gliding || m_pageDragging || !Horizontal()) return;

    const float position = Lerp(NormalizedPosition().x, PagePosition(), dt * kGlidePerSecond);
    // The gap is normalized, so the content width turns it into pixels: 0.0005 of 3000 is 1.5,
    // under 2, and the glide ends exactly on the page.
    m_gliding = std::abs(position - PagePosition()) * Content()->Width() >= kSnapDistance;
    SetHorizontalPosition(m_gliding ? position : PagePosition());
    // By now m_gliding is false, so a callback that calls SetPage can start a new glide.
    if (!m_gliding) mPageAniFinish();
}

}  // namespace game
