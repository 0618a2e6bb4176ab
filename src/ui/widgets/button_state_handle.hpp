#pragma once

#include <vector>

#include "engine/gui/control.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Shows, hides, greys or recolours objects as a button's state changes.
class UIButtonStateHandle {
public:
    /// A control's states, and `None` for a change of its interactable flag.
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled, None };
    enum class Handle { SameColor, Show, Hide, GreyUse, GreyDisable, SameToken, DifferentToken };

    struct StateChange {
        /// Skips the entry when the state is the same as before.
        bool removeRepeat = true;
        State state = State::Disabled;
        std::vector<engine::Handle<SceneObject>> objs;
        Handle handle = Handle::SameColor;

        void Fields(FieldList& fields);
    };

    void OnStateChange(const Control& button, State state, const std::vector<StateChange>& entries);
    State CurrentState() const { return m_state; }

    static Color GetColor(State state, const StateColors& colors);

    Signal<SceneObject&, State> onStateChange;

private:
    void Apply(const StateChange& entry, SceneObject& object, const Control& button) const;

    State m_state = State::None;
};

ENUM_NAMES(UIButtonStateHandle::State, Normal, Highlighted, Pressed, Selected, Disabled, None)
ENUM_NAMES(UIButtonStateHandle::Handle, SameColor, Show, Hide, GreyUse, GreyDisable, SameToken, DifferentToken)

}  // namespace game
