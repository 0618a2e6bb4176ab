/*
 * Applies a button's state to the objects listed in its template. `OnStateChange` stores the new
 * state, raises the signal and then runs each entry over its objects through `Apply`, which reads
 * the stored state. Null objects are skipped, and a recolour or grey effect does nothing to an
 * object without a fitting component.
 */
#include "ui/widgets/button_state_handle.hpp"

#include "engine/gui/image.hpp"
#include "engine/render/renderer.hpp"

namespace game {
namespace {

void Recolor(SceneObject& object, Color color) {
    if (auto* graphic = object.Get<Graphic>()) {
        graphic->SetColor(color);
    } else if (auto* renderer = object.Get<Renderer>()) {
        renderer->OwnMaterial()->SetColor(color);
    }
}

void SetGrey(SceneObject& object, bool grey) {
    if (auto* image = object.Get<Image>()) image->SetGrey(grey);
}

}  // namespace

void UIButtonStateHandle::StateChange::Fields(FieldList& fields) {
    fields("removeRepeat", removeRepeat)("state", state)("objs", objs)("handle", handle);
}

Color UIButtonStateHandle::GetColor(State state, const StateColors& colors) {
    // `None` is not one of the control's own states, so it must not reach the cast.
    return state == State::None ? colors.normal : colors.For(static_cast<ControlState>(state));
}

void UIButtonStateHandle::OnStateChange(const Control& button, State state, const std::vector<StateChange>& entries) {
    // Compared before `m_state` is overwritten, or every call would count as a repeat.
    const bool repeat = state == m_state;
    m_state = state;
    onStateChange(button.Object(), state);

    for (const StateChange& entry : entries) {
        if (repeat && entry.removeRepeat) continue;
        for (SceneObject* object : entry.objs) {
            if (object) Apply(entry, *object, button);
        }
    }
}

void UIButtonStateHandle::Apply(const StateChange& entry, SceneObject& object, const Control& button) const {
    // With `state` at `Disabled` and `handle` at `Show`, a change to `Pressed` hides the object
    // and a change to `Disabled` shows it.
    const bool matches = entry.state == m_state;
    switch (entry.handle) {
        case Handle::SameColor: return Recolor(object, GetColor(m_state, button.Colors()));
        case Handle::Show: return object.SetActive(matches);
        case Handle::Hide: return object.SetActive(!matches);
        case Handle::GreyUse: return SetGrey(object, matches);
        case Handle::GreyDisable: return SetGrey(object, !matches);
        case Handle::SameToken:
        case Handle::DifferentToken: return;
    }
}

}  // namespace game
