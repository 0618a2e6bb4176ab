/*
 * Polls the input each frame and raises PointDownEvent on a press.
 */
#include "ui/items/click_manger.hpp"

#include "engine/device/input.hpp"

namespace game {

REGISTER_COMPONENT(ClickManger);

void ClickManger::Update(float) {
    if (Input::PointerPressed()) PointDownEvent();
}

}  // namespace game
