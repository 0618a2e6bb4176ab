#pragma once

#include "engine/core/callback.hpp"
#include "engine/gui/scroll_rect.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A scroll view that can page: a release stays or turns one page, and the content glides into place.
class ScrollRectBase final : public ScrollRect {
public:
    /// Turns paging on, and sizes the content to `count` times the field `pageSize`. The children of `grid` are laid
    /// side by side, unless it has a layout of its own.
    void SetPageGrid(SceneObject& grid, int count);

    /// Does nothing, and does not call back, for the current page.
    void SetPage(int page, bool animate, Callback<> onFinish = {});

    int GetPageCurrentIndex() const { return currentPage; }
    int PageCount() const { return Page_Count; }

    bool UseDrag() const { return m_useDrag; }
    void SetUseDrag(bool use);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

    /// With the page that `SetPage` goes to.
    Signal<int> DragPage;
    Signal<const PointerEvent&> Drag;

    /// With the current page, after `SetPage` and after each release.
    Signal<int> EndDragItem;

private:
    void OnDisable() override;
    void Update(float dt) override;

    float PagePosition() const;
    void Release(float pointerX);

    bool UsePage = false;
    bool m_useDrag = true;
    Vec2 m_pageSize{1000, 700};

    /// A last drag step longer than this, in pixels, is a flick.
    float SpeedCritical = 20;

    int Page_Count = 0;
    int currentPage = 0;
    bool m_pageDragging = false;
    bool m_gliding = false;
    float BeginDragPos = 0;
    float m_lastStepX = 0;
    Callback<> mPageAniFinish;
};

}  // namespace game
