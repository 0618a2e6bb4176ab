#pragma once

#include <vector>

#include "engine/scene/template.hpp"
#include "ui/lists/scroll_rect_base.hpp"

namespace game {

/// The dots under a paged view, which follow its current page.
class Navigation final : public Component {
public:
    /// One dot to a page, and none for a single page.
    void InitPoint(int pageCount);
    void RefreshPoint();

    void Fields(FieldList& fields) override { fields("PointBase", PointBase)("scrollRectBase", scrollRectBase); }

private:
    void OnAttach() override;

    Template PointBase;
    Handle<ScrollRectBase> scrollRectBase;
    std::vector<Handle<SceneObject>> m_dots;
};

}  // namespace game
