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
constexpr float kDesktopDpi = 96;

}  // namespace

ENUM_Device_Type DeviceTypeOf(Vec2 screenPixels, float dpi) {
    const auto [shorter, longer] = std::minmax(screenPixels.x, screenPixels.y);
    const bool isPad = longer < 2 * shorter && std::hypot(shorter / dpi, longer / dpi) > kLargestPhoneInches;
    return isPad ? ENUM_Device_Type::Pad : ENUM_Device_Type::Phone;
}

sdk::EventParams SuperProperties(std::string_view channel, bool isFirstStart) {
    return {
        {"is_phone", DeviceTypeOf(Screen::Viewport().Size(), kDesktopDpi)},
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
