#pragma once

#include "engine/scene/component.hpp"

/// A component hears the pointer by also deriving from one of these listeners. An event goes to the top-most hit and
/// climbs from there to the first object that has an enabled listener of its kind; all such listeners on it hear it.
/// An object with a rectangle and a press or drag listener can be hit even if it has no graphic.
namespace engine {

/// Positions are on the screen, in logical pixels.
struct PointerEvent {
    Vec2 position{};

    /// The movement in this step.
    Vec2 delta{};
    Vec2 pressPosition{};

    /// Notches; up is positive.
    Vec2 wheel{};

    /// The top-most object under the pointer, and the one whose listeners got the press.
    Handle<SceneObject> hit;
    Handle<SceneObject> pressed;
    bool dragging = false;
};

class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// On release, or earlier when another object takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// Released over the object that was pressed, without a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// A finger does not hover: it enters when it comes down or slides in, and exits when it lifts or slides out.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

class DragListener {
public:
    /// The pointer came down, and may yet start a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}

    /// In each step in which the pointer moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~WheelListener() = default;
};

/// Hears about its own object as the selected one. These events do not climb.
class SelectionListener {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnUpdateSelected() {}

    /// Return, Escape and the arrow keys, where keys reach the game.
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual void OnMove(Vec2 /*direction*/) {}

protected:
    ~SelectionListener() = default;
};

namespace Gui {

/// A press that moves further than this is a drag, and no longer a click.
inline constexpr float kDragThreshold = 12;

/// The control that was pressed last. A press anywhere else clears it.
SceneObject* Selected();
void Select(SceneObject* object);

}  // namespace Gui
}  // namespace engine
