#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Shows one of two objects.
class Switcher final : public Component {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);

    void Fields(FieldList& fields) override { fields("turnOn", turnOn)("turnOff", turnOff)("IsOn", m_isOn); }

private:
    void OnFirstFrame() override { SetIsOn(m_isOn); }

    Handle<SceneObject> turnOn;
    Handle<SceneObject> turnOff;
    bool m_isOn = true;
};

/// Like a `Switcher`, but it leaves both objects as the template has them until it is first set.
class ComToggle final : public Component {
public:
    bool IsAtive() const { return m_isActive; }
    void SetIsAtive(bool active);

    void Fields(FieldList& fields) override;

private:
    Handle<SceneObject> activeObj;
    Handle<SceneObject> disableObj;
    bool m_isActive = false;
};

}  // namespace game
