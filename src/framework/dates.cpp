/*
 * Turns calendar days into month/day/year text and back, compares them and finds their weekday,
 * all without regard to the time of day.
 */
#include "framework/dates.hpp"

#include <fmt/core.h>

#include <chrono>
#include <tuple>

#include "engine/core/text.hpp"
#include "framework/numbers.hpp"

namespace game {
namespace {

std::chrono::year_month_day CalendarDay(const LocalTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

}  // namespace

std::string ToShortDate(const LocalTime& time) { return fmt::format("{}/{}/{:04}", time.month, time.day, time.year); }

std::optional<LocalTime> ParseShortDate(std::string_view text) {
    const auto parts = Split(text, "/");
    if (parts.size() != 3) return std::nullopt;
    // Yields 0, which no valid part can be, for text that is no number or lies outside 1 to
    // `most`.
    const auto part = [&](int index, int most) {
        const int value = TryParseInt(parts[index]).value_or(0);
        return value >= 1 && value <= most ? value : 0;
    };
    const LocalTime date{.year = part(2, 9999), .month = part(0, 12), .day = part(1, 31)};
    // A zero month or day fails `ok`, but chrono accepts the year 0, hence its own test.
    // "2/30/2025" passes the ranges and is refused here.
    if (date.year == 0 || !CalendarDay(date).ok()) return std::nullopt;
    return date;
}

bool IsNewerDay(const LocalTime& time0, const LocalTime& time1) {
    return std::tie(time0.year, time0.month, time0.day) > std::tie(time1.year, time1.month, time1.day);
}

int DayOfWeek(const LocalTime& time) { return std::chrono::weekday(CalendarDay(time)).c_encoding(); }

}  // namespace game
