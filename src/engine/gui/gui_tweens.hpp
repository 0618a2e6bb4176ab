#pragma once

#include "engine/animation/tween.hpp"
#include "engine/core/color.hpp"

/// Each of these belongs to the component that it changes, so `KillTweens(component)` ends it.
namespace engine {

class CanvasGroup;
class Graphic;
class GuiRect;
class Image;

Tween TweenAlpha(CanvasGroup& group, float to, double seconds);
Tween TweenAlpha(Graphic& graphic, float to, double seconds);
Tween TweenColor(Graphic& graphic, Color to, double seconds);
Tween TweenFill(Image& image, float to, double seconds);
Tween TweenAnchoredPosition(GuiRect& box, Vec2 to, double seconds);
Tween TweenAnchoredX(GuiRect& box, float to, double seconds);
Tween TweenAnchoredY(GuiRect& box, float to, double seconds);
Tween TweenSizeDelta(GuiRect& box, Vec2 to, double seconds);

}  // namespace engine
