/*
 * Turns the frame's pointer, wheel and key input into calls on listeners, and keeps the one
 * selected object. A press fixes who hears about clicks and drags until the release, while enter
 * and exit follow the pointer during the press. Keys go to the selection, which a press replaces
 * or clears. Objects are kept as handles because a listener may destroy them between two events.
 */
#include "engine/gui/pointer_events.hpp"

#include "engine/core/fresh_start.hpp"
#include "engine/device/input.hpp"
#include "engine/gui/hit_test.hpp"
#include "engine/gui/listeners.hpp"
#include "engine/scene/frame.hpp"

namespace engine::Gui {
namespace {

constexpr std::pair<Input::Key, Vec2> kArrows[] = {
    {Input::Key::Left, {-1, 0}}, {Input::Key::Right, {1, 0}}, {Input::Key::Up, {0, 1}}, {Input::Key::Down, {0, -1}}};

Handle<SceneObject> selected;

/// One press of the pointer, from down to up.
class Gesture {
public:
    void Step() {
        // The difference must be taken before the position is overwritten.
        m_event.delta = Input::PointerPosition() - m_event.position;
        m_event.position = Input::PointerPosition();
        if (Input::PointerPressed()) return Press();
        if (!m_held) return;
        // The move comes before the release, so a drag that moves and ends in the same frame still
        // gets its last OnDrag.
        if (m_event.delta != Vec2(0)) Move();
        if (!Input::PointerHeld()) Release();
    }

private:
    void Press() {
        SceneObject* hit = HitAt(m_event.position);
        m_held = true;
        m_event = {.position = m_event.position, .pressPosition = m_event.position, .hit = hit};
        m_event.pressed = m_holder = Receiver<PressListener>(hit);
        m_dragged = Receiver<DragListener>(hit);

        // The old selection hears OnDeselect before the new object hears of the press, so a text
        // field ends its editing before a button acts.
        Select(Receiver<SelectionListener>(hit));
        Enter(m_holder);
        Tell(m_holder, &PressListener::OnPointerDown, m_event);
        Tell(m_dragged, &DragListener::OnPotentialDrag, m_event);
    }

    void Move() {
        m_event.hit = HitAt(m_event.position);
        Enter(Receiver<PressListener>(m_event.hit));
        if (!m_event.dragging && glm::distance(m_event.position, m_event.pressPosition) > kDragThreshold) BeginDrag();
        // A group may be shut off during a drag. That stops OnDrag, but Release still sends
        // OnEndDrag, so the listener can finish.
        if (m_event.dragging && m_dragged && CanvasGroup::AllowsInput(*m_dragged)) {
            Tell(m_dragged, &DragListener::OnDrag, m_event);
        }
    }

    void BeginDrag() {
        m_event.dragging = true;
        // When something else takes the drag, such as a list around a button, the pressed object
        // gets its OnPointerUp now and no click later.
        if (m_dragged && m_dragged.Get() != m_holder.Get()) LetGo();
        Tell(m_dragged, &DragListener::OnBeginDrag, m_event);
    }

    void Release() {
        m_held = false;
        m_event.hit = HitAt(m_event.position);
        // Has to be worked out before LetGo, which clears m_holder. The click then goes to
        // m_event.pressed, which still names the object.
        const bool clicked = !m_event.dragging && Receiver<PressListener>(m_event.hit) == m_holder.Get();
        LetGo();
        if (clicked) Tell(m_event.pressed, &PressListener::OnPointerClick, m_event);
        if (m_event.dragging) Tell(m_dragged, &DragListener::OnEndDrag, m_event);
        Enter(nullptr);
    }

    void LetGo() { Tell(std::exchange(m_holder, nullptr), &PressListener::OnPointerUp, m_event); }

    void Enter(Handle<SceneObject> object) {
        if (object.Get() == m_entered.Get()) return;
        // m_entered changes before the calls, so a nested look at it would find the new object.
        Tell(std::exchange(m_entered, object), &PressListener::OnPointerExit, m_event);
        Tell(object, &PressListener::OnPointerEnter, m_event);
    }

    PointerEvent m_event;
    bool m_held = false;
    Handle<SceneObject> m_holder;
    Handle<SceneObject> m_dragged;
    Handle<SceneObject> m_entered;
};

void SendWheel() {
    if (Input::Wheel() == Vec2(0)) return;
    const Vec2 position = Input::PointerPosition();
    const PointerEvent event{.position = position, .wheel = Input::Wheel(), .hit = HitAt(position)};
    Tell(Receiver<WheelListener>(event.hit), &WheelListener::OnScroll, event);
}

void SendKeys() {
    // The handle is read anew for each call below, so if OnSubmit moves the selection, the
    // remaining events go to the new object.
    if (!selected) return;
    if (Input::KeyPressed(Input::Key::Return)) Tell(selected, &SelectionListener::OnSubmit);
    if (Input::KeyPressed(Input::Key::Escape)) Tell(selected, &SelectionListener::OnCancel);
    for (const auto& [key, direction] : kArrows) {
        if (Input::KeyPressed(key)) Tell(selected, &SelectionListener::OnMove, direction);
    }
    Tell(selected, &SelectionListener::OnUpdateSelected);
}

Gesture gesture;
// Drops a press that is under way without sending its up or exit events.
const bool kFresh = FreshStart::Add([] { gesture = {}; });

// The pointer goes first, so keys in the same frame reach the object that a press has just
// selected.
void SendEvents() {
    gesture.Step();
    SendWheel();
    SendKeys();
}

const bool kRegistered = Frame::AddSystem(Phase::Input, SendEvents);

}  // namespace

SceneObject* Selected() { return selected; }

void Select(SceneObject* object) {
    if (object == selected) return;
    Tell(std::exchange(selected, object), &SelectionListener::OnDeselect);
    // OnDeselect may itself select something else. That call has then already told its own object,
    // and this one must not send OnSelect to an object that is no longer selected.
    if (selected == object) Tell(object, &SelectionListener::OnSelect);
}

}  // namespace engine::Gui
