/*
 * Turns pointer positions into drag rates: a reader subtracts the last position from the present
 * one, divides the sideways part by the screen's width and reports it to its handler.
 * PlatformMoveCtrls holds both readers and picks one by the kind of pointer, but leaves calling
 * Move to its user.
 */
#include "framework/move_ctrl.hpp"

#include <cmath>

#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"

namespace game {

// The handler runs before DeltaMove and lastPosition change, so it still finds the previous values
// there, and a reset made inside it is overwritten.
void IPlatformMoveCtrl::Report(float rate, const Vec3& position) {
    deltaRate = rate;
    dragHandler(rate);
    DeltaMove = rate;
    lastPosition = position;
}

void EditorMoveCtrl::Move() {
    const Vec3 position{Input::PointerPosition(), 0};
    if (Input::PointerPressed()) lastPosition = position;
    if (!Input::PointerHeld()) {
        DeltaMove = 0;
        return;
    }
    // After a reset with the button still held, the drag starts anew here with a rate of 0.
    if (!HasLastPosition()) lastPosition = position;

    const Vec3 moved = position - lastPosition;
    if (glm::dot(moved, moved) > maxMoveLen) return;
    Report(moved.x / Screen::Width(), position);
}

void PhoneMoveCtrl::Move() {
    if (Input::TouchCount() == 0) {
        lastPosition = {};
        DeltaMove = 0;
        return;
    }
    // A lifted finger still counts in the step that releases it, so another may come down in the very next step; it
    // starts a drag of its own rather than steering by the gap between the two.
    if (Input::PointerPressed()) lastPosition = {};

    const Vec3 touch{Input::PointerPosition(), 0};
    if (!HasLastPosition()) lastPosition = touch;
    deltaX = touch.x - lastPosition.x;
    if (deltaX > Screen::Width()) return;
    // A move from x = 100 to 130 on a screen 600 wide reports 0.05.
    Report(deltaX / Screen::Width(), touch);
}

float PlatformMoveCtrls::MaxMoveLen() {
    const long width = std::lround(Screen::Width());
    return static_cast<float>(width * width / 6);
}

void PlatformMoveCtrls::Check(float maxMoveLen, const Callback<void(float)>& handler) {
    // Later calls change nothing, not even the handler; that takes SetDragHandler.
    if (m_mouse) return;
    m_mouse = std::make_unique<EditorMoveCtrl>(maxMoveLen, handler);
    m_finger = std::make_unique<PhoneMoveCtrl>(maxMoveLen, handler);
}

void PlatformMoveCtrls::SetDragHandler(const Callback<void(float)>& handler) {
    for (IPlatformMoveCtrl* reader : {m_mouse.get(), m_finger.get()}) {
        if (reader) reader->SetDragHandler(handler);
    }
}

IPlatformMoveCtrl* PlatformMoveCtrls::Current() const {
    return Input::PointerKind() == Input::Pointer::Finger ? m_finger.get() : m_mouse.get();
}

void PlatformMoveCtrls::ResetLastPosition() {
    for (IPlatformMoveCtrl* reader : {m_mouse.get(), m_finger.get()}) {
        if (reader) reader->lastPosition = {};
    }
}

}  // namespace game
