#include "gameplay/run/my_input_manager.hpp"

#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"

namespace game {

void MyInputManager::MyUpdate() {
    if (!isInputEnable || Input::TouchCount() == 0) {
        m_deltaMove = 0;
        return ResetLastPosition();
    }
    // A finger may come down in the very frame after another has lifted.
    if (Input::PointerPressed()) ResetLastPosition();

    const float x = Input::PointerPosition().x;
    const float delta = (x - m_lastX.value_or(x)) / Screen::Width();
    if (delta > 1) return;
    m_lastX = x;
    m_deltaMove = delta;
    m_dragHandler(delta);
}

}  // namespace game
