/*
 * Keeps one signal for each message type, which subscribing, removing and sending all look up by
 * name. An immediate message calls the signal directly, and a delayed one goes through After.
 */
#include "engine/scene/message_bus.hpp"

#include <map>

#include "engine/core/immortal.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/delay.hpp"

namespace engine::MessageBus {
namespace {

Signal<const std::any&>& Listeners(std::string_view type) {
    return Immortal<std::map<std::string, Signal<const std::any&>>>()[std::string(type)];
}

}  // namespace

void AddListener(std::string_view type, const Owner& owner, Listener listener) {
    Listeners(type).Connect(owner, std::move(listener));
}

void RemoveListener(std::string_view type, const Owner& owner) { Listeners(type).Disconnect(owner); }

void Send(std::string_view type, std::any data, double delaySeconds) {
    const auto& listeners = Listeners(type);
    if (delaySeconds <= 0) return listeners(data);
    // The reference stays valid because entries are not erased here and a std::map does not move
    // them when it grows. The listeners are those connected at delivery, not at the time of
    // sending.
    After(delaySeconds, Owner::Process(), [&listeners, data = std::move(data)] { listeners(data); });
}

}  // namespace engine::MessageBus
