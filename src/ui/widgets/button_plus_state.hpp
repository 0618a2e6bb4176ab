#pragma once

#include "engine/gui/button.hpp"
#include "ui/widgets/button_state_handle.hpp"

namespace game {

/// A button whose template lists what else changes with its state.
class ButtonPlusState final : public Button {
public:
    UIButtonStateHandle& StateHandle() { return m_stateHandle; }

    void SetInteractable(bool interactable) override;
    void Fields(FieldList& fields) override;

private:
    void ShowState(ControlState state) override;

    std::vector<UIButtonStateHandle::StateChange> stateChange;
    UIButtonStateHandle m_stateHandle;
};

}  // namespace game
