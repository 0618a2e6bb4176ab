/*
 * Passes pointer movement to one drag handler in fixed steps.
 */
#include "framework/input_manager.hpp"

namespace game {

REGISTER_COMPONENT(InputManager);

void InputManager::SetDragHandler(Callback<void(float)> handle) {
    m_dragHandler = std::move(handle);
    CheckMoveCtrl();
    m_platformMoveCtrl.SetDragHandler(m_dragHandler);
}

void InputManager::FixedUpdate(float) {
    // Resetting throughout the pause keeps movement made meanwhile from arriving as one jump
    // afterwards.
    if (!m_isInputEnable) return ResetLastPosition();
    if (IPlatformMoveCtrl* reader = m_platformMoveCtrl.Current()) reader->Move();
}

}  // namespace game
