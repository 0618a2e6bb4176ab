/*
 * Passes drags to the handler through the current platform reader; while input is disabled,
 * `MyUpdate` resets the last position each time, so enabling it starts a new drag.
 */
#include "gameplay/run/my_input_manager.hpp"

namespace game {

void MyInputManager::SetDragHandler(Callback<void(float)> handler) {
    m_dragHandler = std::move(handler);
    CheckMoveCtrl();
    // Needed for readers that already existed.
    m_platformMoveCtrl.SetDragHandler(m_dragHandler);
}

void MyInputManager::MyUpdate() {
    if (!isInputEnable) return ResetLastPosition();
    if (IMyPlatformMoveCtrl* reader = m_platformMoveCtrl.Current()) reader->Move();
}

float MyInputManager::DeltaMove() const {
    const IMyPlatformMoveCtrl* reader = m_platformMoveCtrl.Current();
    return reader ? reader->DeltaMove : 0;
}

}  // namespace game
