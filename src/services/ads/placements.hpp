#pragma once

#include <string_view>

#include "engine/core/enum_names.hpp"

namespace game {

/// What an ad is shown for.
namespace AdsType {
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view revive = "revive";
inline constexpr std::string_view songs = "songs";
inline constexpr std::string_view cloth = "cloth";
inline constexpr std::string_view hair = "hair";
inline constexpr std::string_view surfer = "surfer";
inline constexpr std::string_view reward = "reward";
inline constexpr std::string_view result = "result";
inline constexpr std::string_view moreTimes = "moreTimes";
inline constexpr std::string_view addLongHair = "addLongHair";
inline constexpr std::string_view getDiamond = "getDiamond";
}  // namespace AdsType

/// Where it is asked for. Requests carry the member's name.
enum class PageType { revive, result, store, songs, reward, getDiamond };
ENUM_NAMES(PageType, revive, result, store, songs, reward, getDiamond)

}  // namespace game
