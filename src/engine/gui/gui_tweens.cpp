/*
 * Builds tweens for single properties of GUI components. Each function names a getter and a
 * setter, and `TweenProperty` wraps the pair in closures for `TweenTo`. Values pass through the
 * component's own setters, so whatever these update stays in step.
 */
#include "engine/gui/gui_tweens.hpp"

#include "engine/gui/canvas_group.hpp"
#include "engine/gui/image.hpp"

namespace engine {
namespace {

// `Value` is deduced from both the setter and `to`, so the two types must match exactly. `get` may
// be a member function or a lambda, as `std::invoke` takes either.
template <class Target, class Get, class Value>
Tween TweenProperty(Target& target, Get get, void (Target::*set)(Value), Value to, double seconds) {
    // Both closures refer to the target and do not copy it, so they must not run once it is gone.
    const auto read = [&target, get] { return std::invoke(get, target); };
    const auto write = [&target, set](Value value) { (target.*set)(value); };
    return TweenTo(target, read, write, to, seconds);
}

}  // namespace

Tween TweenAlpha(CanvasGroup& group, float to, double seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, double seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, double seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(Image& image, float to, double seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenAnchoredPosition(GuiRect& box, Vec2 to, double seconds) {
    return TweenProperty(box, &GuiRect::AnchoredPosition, &GuiRect::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(GuiRect& box, float to, double seconds) {
    // `SetAnchoredX` reads the present y on each write, so a tween of x and one of y can run on
    // the same box together.
    const auto x = [](const GuiRect& target) { return target.AnchoredPosition().x; };
    return TweenProperty(box, x, &GuiRect::SetAnchoredX, to, seconds);
}

Tween TweenAnchoredY(GuiRect& box, float to, double seconds) {
    const auto y = [](const GuiRect& target) { return target.AnchoredPosition().y; };
    return TweenProperty(box, y, &GuiRect::SetAnchoredY, to, seconds);
}

Tween TweenSizeDelta(GuiRect& box, Vec2 to, double seconds) {
    return TweenProperty(box, &GuiRect::SizeDelta, &GuiRect::SetSizeDelta, to, seconds);
}

}  // namespace engine
