/*
 * Flattens the object trees under the root canvases into one list, with parents before their
 * children. Collect takes its Surface by value, so what a canvas, group or mask changes reaches
 * the objects below it but no siblings. Layout is flushed first, because boxes and mask areas are
 * read during the walk.
 */
#include "engine/gui/surfaces.hpp"

#include <glm/common.hpp>

#include "engine/device/screen.hpp"
#include "engine/gui/canvas.hpp"
#include "engine/gui/canvas_group.hpp"
#include "engine/gui/clip_mask.hpp"
#include "engine/gui/layout.hpp"

namespace engine {
namespace {

/// Much quicker than a `dynamic_cast` that fails, and the same for a final class.
template <class Final>
Final* Exactly(Component* component) {
    // The exact type is compared, so a class derived from Final would not be found. The component
    // must not be null.
    return typeid(*component) == typeid(Final) ? static_cast<Final*>(component) : nullptr;
}

void Collect(const SceneObject& object, Surface surface, std::vector<Surface>& surfaces) {
    surface.box = nullptr;
    Rect innerClip = surface.clip;
    for (Component* component : object.Components()) {
        if (auto* box = Exactly<GuiRect>(component)) {
            surface.box = box;
        } else if (const auto* canvas = Exactly<Canvas>(component)) {
            // Returns before anything is added, so a disabled canvas hides its own box and all
            // below it.
            if (!canvas->Enabled()) return;
            surface.key = {canvas->SortingLayer(), canvas->SortingOrder()};
        } else if (const auto* group = Exactly<CanvasGroup>(component); group && group->Enabled()) {
            surface.alpha *= group->Alpha();
            surface.blocksHits &= group->BlocksHits();
        } else if (const auto* mask = Exactly<ClipMask>(component); mask && mask->Enabled()) {
            innerClip = Intersection(innerClip, mask->ScreenArea());
        }
    }
    if (surface.box) {
        surfaces.push_back(surface);
        // An index stays good when the vector grows, where a pointer would not.
        surface.outer = static_cast<int>(surfaces.size()) - 1;
    }

    // Only now does the mask's area apply: it clips the children, not the mask's own box.
    surface.clip = innerClip;
    if (innerClip.width == 0 || innerClip.height == 0) return;
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) Collect(*child, surface, surfaces);
    }
}

}  // namespace

std::vector<Surface> CollectSurfaces() {
    Layout::Flush();
    std::vector<Surface> surfaces;
    const Surface screen{.clip = {0, 0, Screen::Width(), Screen::Height()}};
    for (const Canvas* canvas : Canvas::Roots()) Collect(canvas->Object(), screen, surfaces);
    return surfaces;
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Spans 0 to 10 and 20 to 30 give 10 - 20 = -10, which is raised to 0.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace engine
