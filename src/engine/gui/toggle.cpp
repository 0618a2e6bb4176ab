/*
 * Keeps an on/off value, shows it through two objects and lets a group allow one choice. Every
 * change of value goes through Switch, which stores it, switches the others off, updates the
 * objects and then notifies. Listeners therefore hear of the others going off before this one
 * coming on.
 */
#include "engine/gui/toggle.hpp"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("isOn", m_on)("group", m_group)("whenOn", m_whenOn)("whenOff", m_whenOff);
    fields("onValueChanged", m_onValueChanged);
}

void Toggle::OnAttach() {
    Control::OnAttach();
    // The fields set m_group without entering this toggle in the group's list.
    SetGroup(m_group);
    ShowValue();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Removes this toggle before it is added again, so it is listed once, and sweeps out dead
    // handles.
    if (m_group) std::erase_if(m_group->m_toggles, [this](const Toggle* other) { return !other || other == this; });
    m_group = group;
    if (group) group->m_toggles.push_back(this);
}

void Toggle::SetIsOn(bool on) { Switch(on, true); }

void Toggle::SetIsOnSilently(bool on) { Switch(on, false); }

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = m_on && m_group && !m_group->m_allowSwitchOff;
    if (Usable() && !mustStayOn) SetIsOn(!m_on);
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(m_on, on) == on) return;
    if (on && m_group) {
        // Walks a copy, because listeners may change the group's list meanwhile.
        for (Toggle* other : std::vector(m_group->m_toggles)) {
            if (other && other != this) other->Switch(false, notify);
        }
    }
    ShowValue();
    if (!notify) return;
    m_onValueChanged(DataNode::Scalar(on ? "true" : "false"));
    ValueChanged(on);
}

void Toggle::ShowValue() {
    if (m_whenOn) m_whenOn->SetActive(m_on);
    if (m_whenOff) m_whenOff->SetActive(!m_on);
}

Toggle* ToggleGroup::Active() const {
    for (Toggle* toggle : m_toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

}  // namespace engine
