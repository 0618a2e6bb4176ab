#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.hpp"

/// Publish and subscribe by message type, for the whole process.
namespace engine::MessageBus {

using Listener = std::function<void(const std::any& data)>;

void AddListener(std::string_view type, const Owner& owner, Listener listener);
void RemoveListener(std::string_view type, const Owner& owner);

/// Without a delay, every listener has run when this returns.
void Send(std::string_view type, std::any data = {}, double delaySeconds = 0);

}  // namespace engine::MessageBus
