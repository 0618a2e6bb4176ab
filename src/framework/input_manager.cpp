#include "framework/input_manager.hpp"

#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"

namespace game {

REGISTER_COMPONENT(InputManager);

void InputManager::FixedUpdate(float) {
    if (!m_isInputEnable || Input::TouchCount() == 0) return ResetLastPosition();

    const float x = Input::PointerPosition().x;
    const float deltaX = x - m_lastX.value_or(x);
    if (deltaX > Screen::Width()) return;
    m_lastX = x;
    m_dragHandler(deltaX / Screen::Width());
}

}  // namespace game
