#pragma once

#include "engine/core/color.hpp"
#include "engine/gui/gui_rect.hpp"
#include "engine/gui/pointer_events.hpp"

namespace engine {

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };
ENUM_NAMES(ControlState, Normal, Highlighted, Pressed, Selected, Disabled)

/// The tint of a control, and all inside it, in each state.
struct StateColors {
    Color normal, highlighted;
    Color pressed{0.92f, 0.92f, 0.95f, 1};
    Color selected, disabled;

    Color For(ControlState state) const;
    void Fields(FieldList& fields);
};

/// The base of all that can be pressed. Its tint and press scale only change how it is drawn, never its object, so
/// they do not fight with tweens. A subclass that overrides a hook or an event calls this one's too.
class Control : public GuiComponent, public PressListener, public SelectionListener {
public:
    /// The control's own flag.
    bool Interactable() const { return m_interactable; }
    virtual void SetInteractable(bool interactable);

    /// Enabled, interactable, and in no group that forbids it.
    bool Usable() const;

    ControlState State() const { return m_state; }
    const StateColors& Colors() const { return m_colors; }

    /// How large it is drawn just now, about its centre.
    float DrawnScale() const;
    bool DrawnGrey() const { return m_greysOut && m_state == ControlState::Disabled; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Fields(FieldList& fields) override;

protected:
    explicit Control(float pressScale = 1, bool greysOut = false) : m_greysOut(greysOut), m_pressScale(pressScale) {}

    void OnEnable() override;
    void OnDisable() override;

    /// The visual state transition: on each change of state, and on being enabled.
    virtual void ShowState(ControlState state);

private:
    ControlState WantedState() const;
    void RefreshState();

    StateColors m_colors;
    ControlState m_state = ControlState::Normal;
    bool m_interactable = true;
    bool m_held = false;
    bool m_inside = false;
    bool m_greysOut;
    float m_pressScale;
    float m_scaleAtChange = 1;
    double m_changedAt = -1;
};

}  // namespace engine
