#pragma once

#include <functional>
#include <string>

#include "engine/core/lifetime.hpp"
#include "engine/storage/settings.hpp"

namespace sdk {

/// Each lists units, with commas between: a whole id, the start of several, or "all".
inline const engine::Setting<std::string> SlowAdUnits{"ads_slow", ""};
inline const engine::Setting<std::string> EmptyAdUnits{"ads_empty", ""};
inline const engine::Setting<std::string> BrokenAdUnits{"ads_broken", ""};

inline const engine::Setting<double> SlowAdSeconds{"ads_slow_seconds", 5};

inline constexpr const char* kNoFill = "no fill";

/// Asks for an ad for the unit, and tells after a while whether there was one.
void RequestHouseAd(const std::string& unit, const engine::Owner& owner, std::function<void(bool filled)> onAnswer);

bool FailsToDisplay(const std::string& unit);

}  // namespace sdk
