#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Material;
}

namespace game::Utils {

/// The device's class by its memory: 1 below 2 GB, 2 below 4 GB, else 4.
int DeviceLevel();

/// Whether the screen is as wide as a tablet's.
bool IsPad();

constexpr float ComputeFowardLength(float deltaTime, float bpm, float minLength) { return deltaTime * bpm / minLength; }

/// Sweeps the material's "_Offset" by `speed` a frame and flips its "_Reverse" after each sweep, until stopped.
Routine LoadingTexture(std::shared_ptr<Material> loadingTextureMat, float speed = 0.03f);

/// Whether the text is one or more digits and nothing else.
bool IsNumber(std::string_view s);

/// The device's two-letter country code, which also goes to the log.
std::string GetCountryCode();

}  // namespace game::Utils
