/*
 * Small helpers that sort the device by memory and screen shape, animate a loading material and
 * check text for digits.
 */
#include "framework/utils.hpp"

#include "engine/device/device.hpp"
#include "engine/device/screen.hpp"
#include "engine/render/material.hpp"
#include "framework/game_log.hpp"

namespace game::Utils {

int DeviceLevel() {
    const int megabytes = Device::MemoryMegabytes();
    // Divides by 1000, not 1024, so 2000 MB already reaches level 2, and 4000 MB level 4.
    const float gigabytes = megabytes / 1000.0f;
    const int level = gigabytes < 2 ? 1 : gigabytes < 4 ? 2 : 4;
    GameLog::Debug("DeviceLevel:{0}, memorySize:{1}, memorySizeG:{2}", level, megabytes, gigabytes);
    return level;
}

bool IsPad() {
    constexpr float kWidestPhone = 0.6f;
    return Screen::Width() / Screen::Height() > kWidestPhone;
}

Routine LoadingTexture(std::shared_ptr<Material> loadingTextureMat, float speed) {
    constexpr float kFirstOffset = -0.3f, kLastOffset = 0.6f;
    for (bool reverse = false;; reverse = !reverse) {
        loadingTextureMat->SetFloat("_Reverse", reverse);
        // `speed` must be above 0, or the sweep never ends and "_Reverse" never flips. At 0.03 a
        // sweep takes about 30 frames.
        for (float offset = kFirstOffset; offset <= kLastOffset; offset += speed) {
            loadingTextureMat->SetFloat("_Offset", offset);
            co_await NextFrame{};
        }
    }
}

// Signs and points fail, so "-5" is no number; length is not limited, so the digits may exceed an
// `int`.
bool IsNumber(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == s.npos; }

std::string GetCountryCode() {
    std::string code = Device::CountryCode();
    Log::Error("country code:" + code);
    return code;
}

}  // namespace game::Utils
