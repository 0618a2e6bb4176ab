/*
 * Gathers the properties that describe the device, the build and the player's test channel, and
 * passes them to the event analytics. The device type is worked out from the screen's shape and
 * its physical size.
 */
#include "services/analytics/super_properties.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/device/screen.hpp"
#include "framework/const.hpp"
#include "sdk/analytics/event_analytics.hpp"

namespace game {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

}  // namespace

// A pad must be both broad and large. The ratio is an integer division, so 1920 by 1080 gives 1
// and counts as broad, while 2400 by 1080 gives 2 and does not. At 264 dpi, 2048 by 1536 is about
// 9.7 inches across the diagonal, hence a pad. The inner max keeps a side of zero pixels from
// dividing by zero.
ENUM_Device_Type DeviceTypeOf(Vec2 screenPixels, float dpi) {
    const int across = static_cast<int>(screenPixels.x);
    const int along = static_cast<int>(screenPixels.y);
    const bool broad = std::max(across, along) / std::max(std::min(across, along), 1) < 2;
    const float width = screenPixels.x / dpi;
    const float height = screenPixels.y / dpi;
    const float diagonalInches = std::sqrt(height * height + width * width);
    return broad && diagonalInches > kLargestPhoneInches ? ENUM_Device_Type::Pad : ENUM_Device_Type::Phone;
}

sdk::EventParams SuperProperties(std::string_view channel, bool isFirstStart) {
    return {
        {"is_phone", DeviceTypeOf(Screen::Viewport().Size(), Screen::Dpi())},
        {"brand", Device::Model()},
        {"app_vision", Const::kAppVersion},
        {"ram", Device::MemoryMegabytes()},
        {"ab_test", channel},
        {"is_firstStart", isFirstStart},
        {"#country", "test_country"},
    };
}

void ApplySuperProperties(const sdk::EventParams& properties) {
    Log::Info("Generate Properties : " + properties.ToJson());
    sdk::EventAnalytics::Get().SetSuperProperties(properties);
}

}  // namespace game
