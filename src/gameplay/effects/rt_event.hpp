#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Passes what the engine tells its object on to anyone who listens. Every box of the engine is a trigger that reports
/// entering and leaving, and nothing is flat, so those are all the contacts that there are.
class RTEvent final : public Component {
public:
    enum class EventType { Enabled, Disabled, Destroyed, Quit, Focus, Pause, TriggerEnter = 9, TriggerExit = 11 };

    Signal<RTEvent&, EventType> onEvent;
    Signal<RTEvent&, EventType, bool> onEventApplication;
    Signal<RTEvent&, EventType, Collider&> onEventTrigger;

private:
    void OnEnable() override { onEvent(*this, EventType::Enabled); }
    void OnDisable() override { onEvent(*this, EventType::Disabled); }
    void OnDestroy() override { onEvent(*this, EventType::Destroyed); }
    void OnAppQuit() override { onEventApplication(*this, EventType::Quit, false); }
    void OnAppFocus(bool focused) override { onEventApplication(*this, EventType::Focus, focused); }
    void OnAppPause(bool paused) override { onEventApplication(*this, EventType::Pause, paused); }
    void OnTriggerEnter(Collider& other) override { onEventTrigger(*this, EventType::TriggerEnter, other); }
    void OnTriggerExit(Collider& other) override { onEventTrigger(*this, EventType::TriggerExit, other); }
};

}  // namespace game
