#pragma once

#include <optional>

#include "engine/scene/component.hpp"

/// Questions about what is where on the screen. Each finishes the pending layout first.
namespace engine::Gui {

/// The top-most object that stops the pointer at this point, or null.
SceneObject* HitAt(Vec2 point);

/// The object whose listeners would get a press at this point, or null.
SceneObject* PressTargetAt(Vec2 point);

/// Whether a tap at this point would reach the object, something inside it, or the control that it is part of: it is
/// uncovered there, enabled and interactable.
bool WouldReceiveTap(SceneObject& object, Vec2 point);

/// The same, at the centre of its `VisibleArea`.
bool WouldReceiveTap(SceneObject& object);

/// The object's rectangle on the screen, or that of the nearest ancestor with one.
std::optional<Rect> ScreenArea(const SceneObject& object);

/// What the masks and the screen's edges leave of that; nothing if they leave none, or the object is inactive.
std::optional<Rect> VisibleArea(const SceneObject& object);

/// The product of the alphas of the groups on the object and above it.
float GroupAlpha(const SceneObject& object);

}  // namespace engine::Gui
