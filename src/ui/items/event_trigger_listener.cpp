#include "ui/items/event_trigger_listener.hpp"

#include "engine/core/time.hpp"

namespace game {
namespace {

/// Apart from the listener, because an object that listens for the wheel keeps it from those around it.
class WheelRelay final : public Component, public WheelListener {
public:
    void OnScroll(const PointerEvent& event) override { onScroll(event); }

    EventTriggerListener::PointerCallback onScroll;
};

}  // namespace

REGISTER_COMPONENT(EventTriggerListener);

void EventTriggerListener::SetOnScroll(PointerCallback onScroll) {
    auto& relay = Object().GetOrAdd<WheelRelay>();
    relay.SetEnabled(static_cast<bool>(onScroll));
    relay.onScroll = std::move(onScroll);
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
    if (Time::Now() < m_nextClickAt) return;
    m_nextClickAt = Time::Now() + m_delayTime;
    onPointerClick(event);
}

void EventTriggerListener::OnPointerDown(const PointerEvent& event) {
    onPress(true);
    onPointerDown(event);
}

void EventTriggerListener::OnPointerUp(const PointerEvent& event) {
    onPress(false);
    onPointerUp(event);
}

}  // namespace game
