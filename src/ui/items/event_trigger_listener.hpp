#pragma once

#include "engine/core/callback.hpp"
#include "engine/gui/gui_rect.hpp"
#include "engine/gui/pointer_events.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Relays one object's pointer and selection events to callbacks. Drags pass it by, and so does the wheel until
/// somebody asks for it, so a list still scrolls under a card's buttons.
class EventTriggerListener final : public GuiComponent, public PressListener, public SelectionListener {
public:
    using PointerCallback = Callback<void(const PointerEvent&)>;

    static EventTriggerListener& Get(SceneObject& object) { return object.GetOrAdd<EventTriggerListener>(); }

    /// After a click, further ones are ignored for this long.
    void SetDelayTime(double seconds) { m_delayTime = seconds; }

    void SetOnScroll(PointerCallback onScroll);

    PointerCallback onPointerClick, onPointerDown, onPointerUp, onPointerEnter, onPointerExit;
    Callback<void(bool)> onPress;
    Callback<void(SceneObject&)> onEnable;
    Callback<void(Vec2)> onMove;
    Callback<> onSelect, onDeselect, onUpdateSelected, onSubmit, onCancel;

private:
    void OnEnable() override { onEnable(Object()); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit(event); }

    void OnSelect() override { onSelect(); }
    void OnDeselect() override { onDeselect(); }
    void OnUpdateSelected() override { onUpdateSelected(); }
    void OnSubmit() override { onSubmit(); }
    void OnCancel() override { onCancel(); }
    void OnMove(Vec2 direction) override { onMove(direction); }

    double m_delayTime = 0;
    double m_nextClickAt = 0;
};

}  // namespace game
