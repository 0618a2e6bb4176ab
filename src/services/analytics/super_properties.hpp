#pragma once

#include "engine/core/math.hpp"
#include "framework/prelude.hpp"
#include "sdk/event_params.hpp"

namespace game {

enum class ENUM_Device_Type { Pad, Phone };
ENUM_NAMES(ENUM_Device_Type, Pad, Phone)

ENUM_Device_Type DeviceTypeOf(Vec2 screenPixels, float dpi);

/// What the event analytics attach to every event.
sdk::EventParams SuperProperties(std::string_view channel, bool isFirstStart);

/// Logs them and hands them to the service.
void ApplySuperProperties(const sdk::EventParams& properties);

}  // namespace game
