/*
 * Tracks whether a control is held, hovered, selected or disabled, and derives one visual state
 * from that. Events only set flags and call RefreshState, which calls ShowState when the wanted
 * state differs from the current one. DrawnScale then works out the press animation from the time
 * of the last change, so nothing has to be updated per frame.
 */
#include "engine/gui/control.hpp"

#include "engine/core/time.hpp"
#include "engine/gui/canvas_group.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

constexpr double kPressSeconds = 0.08;

}  // namespace

Color StateColors::For(ControlState state) const {
    switch (state) {
        case ControlState::Highlighted: return highlighted;
        case ControlState::Pressed: return pressed;
        case ControlState::Selected: return selected;
        case ControlState::Disabled: return disabled;
        default: return normal;
    }
}

void StateColors::Fields(FieldList& fields) {
    fields("normal", normal)("highlighted", highlighted)("pressed", pressed)("selected", selected);
    fields("disabled", disabled);
}

void Control::Fields(FieldList& fields) {
    fields("interactable", m_interactable)("colors", m_colors)("pressScale", m_pressScale)("greyOut", m_greysOut);
}

void Control::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable && Gui::Selected() == &Object()) Gui::Select(nullptr);
    RefreshState();
}

bool Control::Usable() const { return ActiveAndEnabled() && m_interactable && CanvasGroup::AllowsInput(Object()); }

float Control::DrawnScale() const {
    const float target = m_state == ControlState::Pressed ? m_pressScale : 1;
    if (Frame::Covered()) return target;
    // Halfway through a press to 0.94, after 0.04 seconds, the scale is 0.97.
    return Lerp(m_scaleAtChange, target, static_cast<float>((Time::Unscaled() - m_changedAt) / kPressSeconds));
}

void Control::OnPointerDown(const PointerEvent&) {
    // A press also counts as being inside, so it shows even if no enter event came first.
    m_held = m_inside = true;
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&) {
    m_held = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    m_inside = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&) {
    m_inside = false;
    RefreshState();
}

void Control::OnSelect() { RefreshState(); }

void Control::OnDeselect() { RefreshState(); }

// Calls ShowState directly, so that a subclass's override runs even when the state has not
// changed.
void Control::OnEnable() { ShowState(WantedState()); }

void Control::OnDisable() {
    m_held = m_inside = false;
    m_state = ControlState::Normal;
    m_scaleAtChange = 1;
    if (Gui::Selected() == &Object()) Gui::Select(nullptr);
}

void Control::ShowState(ControlState state) {
    // Must come first, as DrawnScale reads the old state and time. A release at 0.97 thus grows
    // back from 0.97 instead of jumping.
    m_scaleAtChange = DrawnScale();
    m_changedAt = Time::Unscaled();
    m_state = state;
}

ControlState Control::WantedState() const {
    if (!m_interactable) return ControlState::Disabled;
    // Dragging off a held control ends the pressed look, and dragging back restores it, since
    // `m_held` lasts until the pointer is released.
    if (m_held && m_inside) return ControlState::Pressed;
    if (Gui::Selected() == &Object()) return ControlState::Selected;
    return m_inside ? ControlState::Highlighted : ControlState::Normal;
}

void Control::RefreshState() {
    if (ActiveAndEnabled() && WantedState() != m_state) ShowState(WantedState());
}

}  // namespace engine
