#pragma once

#include <map>
#include <string>

#include "songs/sound/audio.hpp"

namespace songs {

/// Renders each effect of a file such as assets/sound_effects.yaml, by name.
std::map<std::string, Audio> RenderEffects(const std::string& path);

}  // namespace songs
