/*
 * Answers what lies at a point of the screen and how much of an object can be seen there. `HitAt`
 * picks the top surface that stops the pointer, and the press and tap questions then look for the
 * listener that would receive it. `ScreenArea` brings the layout up to date, and `VisibleArea`
 * cuts its result down by the screen and the masks.
 */
#include "engine/gui/hit_test.hpp"

#include "engine/device/screen.hpp"
#include "engine/gui/clip_mask.hpp"
#include "engine/gui/control.hpp"
#include "engine/gui/graphic.hpp"
#include "engine/gui/layout.hpp"
#include "engine/gui/listeners.hpp"
#include "engine/gui/surfaces.hpp"

namespace engine::Gui {
namespace {

bool StopsPointerAt(const GuiRect& box, Vec2 point) {
    const SceneObject& object = box.Object();
    const Graphic* graphic = object.Get<Graphic>();
    // A negative inset enlarges: a hit margin of 8 also accepts points up to 8 units outside, in
    // the object's own space.
    const Insets margin = Insets::All(graphic ? -graphic->HitMargin() : 0);
    const Rect onScreen = box.ScreenArea();
    // An object scaled to nothing has no inverse transform for `FromScreen`, and its hit margin
    // must not make it hittable.
    if (onScreen.width == 0 || onScreen.height == 0) return false;
    if (!margin.Shrink(box.Area()).Contains(box.FromScreen(point))) return false;
    if (graphic && graphic->Enabled() && graphic->HitTarget()) return true;
    return Listens<PressListener>(object) || Listens<DragListener>(object);
}

}  // namespace

SceneObject* HitAt(Vec2 point) {
    const std::vector<Surface> surfaces = CollectSurfaces();
    const Surface* top = nullptr;
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        // The walk goes from the back and needs a greater key to replace the find, so among equal
        // keys the later surface wins.
        if (top && surface->key <= top->key) continue;
        if (surface->blocksHits && surface->clip.Contains(point) && StopsPointerAt(*surface->box, point))
            top = &*surface;
    }
    return top ? &top->box->Object() : nullptr;
}

SceneObject* PressTargetAt(Vec2 point) { return Receiver<PressListener>(HitAt(point)); }

bool WouldReceiveTap(SceneObject& object, Vec2 point) {
    SceneObject* hit = HitAt(point);
    if (!hit || !object.ActiveInHierarchy() || !CanvasGroup::AllowsInput(*hit)) return false;
    if (const Control* own = object.Get<Control>(); own && !own->Usable()) return false;

    const SceneObject* receiver = Receiver<PressListener>(hit);
    const Control* control = receiver ? receiver->Get<Control>() : nullptr;
    if (control && !control->Usable()) return false;
    // The hit may be on a child, such as a label on the button that is asked about.
    if (hit->IsWithin(object)) return true;
    // The object may also be part of the control that takes the press, even if another part of
    // that was hit. If it listens itself, though, the press would pass it by.
    return receiver && object.IsWithin(*receiver) && !Listens<PressListener>(object);
}

bool WouldReceiveTap(SceneObject& object) {
    // The centre is that of the visible part: with the right half of a 100 wide object clipped,
    // the tap lands 25 from its left edge.
    const std::optional<Rect> area = VisibleArea(object);
    return area && WouldReceiveTap(object, area->Centre());
}

std::optional<Rect> ScreenArea(const SceneObject& object) {
    Layout::Flush();
    const GuiRect* box = object.GetInParents<GuiRect>();
    return box ? std::optional(box->ScreenArea()) : std::nullopt;
}

std::optional<Rect> VisibleArea(const SceneObject& object) {
    const std::optional<Rect> whole = ScreenArea(object);
    if (!whole || !object.ActiveInHierarchy()) return std::nullopt;

    Rect area = Intersection(*whole, {0, 0, Screen::Width(), Screen::Height()});
    // The search starts at the parent, so an object's own mask does not reduce its area.
    for (const SceneObject* outer = object.Parent(); outer; outer = outer->Parent()) {
        const ClipMask* mask = outer->Get<ClipMask>();
        if (mask && mask->Enabled()) area = Intersection(area, mask->ScreenArea());
    }
    return area.width > 0 && area.height > 0 ? std::optional(area) : std::nullopt;
}

float GroupAlpha(const SceneObject& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    // A missing or disabled group counts as 1, and nested ones multiply: 0.5 inside 0.5 gives
    // 0.25.
    return (group && group->Enabled() ? group->Alpha() : 1) * (object.Parent() ? GroupAlpha(*object.Parent()) : 1);
}

}  // namespace engine::Gui
