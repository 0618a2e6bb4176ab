/*
 * Passes each state that the button shows, and each call that sets its interactable flag, on to
 * the state handle with the template's entries.
 */
#include "ui/widgets/button_plus_state.hpp"

namespace game {

REGISTER_COMPONENT(ButtonPlusState);

void ButtonPlusState::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields("stateChange", stateChange);
}

void ButtonPlusState::SetInteractable(bool interactable) {
    Button::SetInteractable(interactable);
    m_stateHandle.OnStateChange(*this, UIButtonStateHandle::State::None, stateChange);
}

void ButtonPlusState::ShowState(ControlState state) {
    Button::ShowState(state);
    // The cast goes by number, so both enums must list these states in the same order.
    m_stateHandle.OnStateChange(*this, static_cast<UIButtonStateHandle::State>(state), stateChange);
}

}  // namespace game
