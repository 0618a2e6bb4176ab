#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.hpp"

namespace game::Utils {

/// The device's class by its memory: 1 below 2 GB, 2 below 4 GB, else 4.
int DeviceLevel();
int DeviceLevel(int memoryMegabytes);

/// Whether the screen is as wide as a tablet's.
bool IsPad();

constexpr float ComputeFowardLength(float deltaTime, float bpm, float minLength) { return deltaTime * bpm / minLength; }

/// Whether the text is one or more digits and nothing else.
bool IsNumber(std::string_view s);

/// The device's two-letter country code, which also goes to the log.
std::string GetCountryCode();

}  // namespace game::Utils
