#pragma once

#include <vector>

#include "engine/gui/control.hpp"
#include "engine/scene/handlers.hpp"

namespace engine {

class ToggleGroup;

class Toggle : public Control {
public:
    Toggle() : Control(0.96f, true) {}

    bool IsOn() const { return m_on; }

    /// Switching it on switches off the rest of its group. Only a tap is kept from switching off a group's last one.
    void SetIsOn(bool on);
    void SetIsOnSilently(bool on);

    void SetGroup(ToggleGroup* group);

    Signal<bool> ValueChanged;

    void OnPointerClick(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

protected:
    void OnAttach() override;

private:
    void Switch(bool on, bool notify);
    void ShowValue();

    bool m_on = false;
    Handle<ToggleGroup> m_group;
    Handle<SceneObject> m_whenOn;
    Handle<SceneObject> m_whenOff;
    Bindings m_onValueChanged;
};

/// At most one of its toggles is on.
class ToggleGroup final : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* Active() const;

    void Fields(FieldList& fields) override { fields("allowSwitchOff", m_allowSwitchOff); }

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace engine
