#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.hpp"
#include "framework/prelude.hpp"

namespace game {

inline constexpr LocalTime kEarliestDate{.year = 1};

/// The form in which dates are stored, whatever the locale: "3/5/2025" is the fifth of March.
std::string ToShortDate(const LocalTime& time);
std::optional<LocalTime> ParseShortDate(std::string_view text);

/// Whether `time0` falls on a later calendar day than `time1`.
bool IsNewerDay(const LocalTime& time0, const LocalTime& time1);

/// 0 for Sunday to 6 for Saturday.
int DayOfWeek(const LocalTime& time);

}  // namespace game
