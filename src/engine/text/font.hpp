#pragma once

#include <string_view>

#include "engine/core/fields.hpp"

namespace engine {

/// The typeface that is tried first. Characters that it lacks come from the fallbacks.
enum class Font { Bold, Regular };
ENUM_NAMES(Font, Bold, Regular)

/// Logs a fault if no font has one of the characters. For the game's own texts, not for the player's.
void RequireGlyphs(std::string_view utf8);

}  // namespace engine
