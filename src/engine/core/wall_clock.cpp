/*
 * Reads the machine's clocks until `SetManual` gives an origin; from then on both readings come
 * from that origin and the elapsed manual seconds. Calendar fields are converted through the
 * process's local time zone.
 */
#include "engine/core/wall_clock.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/core/fresh_start.hpp"

namespace engine {
namespace {

template <class Clock>
double Read() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::tm Fields(double unixSeconds) {
    // Rounds down, also before 1970: -0.5 belongs to second -1, where a plain cast would give 0.
    const auto whole = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm fields{};
    localtime_r(&whole, &fields);
    return fields;
}

// Taken during static initialisation, as the zero point of `SinceStartup`.
const double startup = Read<std::chrono::steady_clock>();
std::optional<double> manualOrigin;
/// Atomic, because the log stamps lines from any thread.
std::atomic<double> manualElapsed = 0;

const bool kFresh = FreshStart::Add([] {
    manualOrigin.reset();
    manualElapsed = 0;
});

}  // namespace

LocalTime LocalTime::FromUnix(double unixSeconds) {
    const std::tm t = Fields(unixSeconds);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

double LocalTime::ToUnix() const {
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900,
                   .tm_isdst = -1};
    return static_cast<double>(std::mktime(&fields));
}

// Goes through `ToUnix`, so fields beyond their range are carried over first.
int LocalTime::DayOfYear() const { return Fields(ToUnix()).tm_yday + 1; }

double WallClock::Now() { return manualOrigin ? *manualOrigin + manualElapsed : Read<std::chrono::system_clock>(); }

double WallClock::SinceStartup() {
    return manualOrigin ? manualElapsed.load() : Read<std::chrono::steady_clock>() - startup;
}

// With 5 s elapsed, setting 100 stores 95: `Now` reads 100, and `SinceStartup` stays at 5 instead
// of jumping.
void WallClock::SetManual(double unixSeconds) { manualOrigin = unixSeconds - manualElapsed; }

void WallClock::AdvanceManual(double seconds) { manualElapsed += seconds; }

}  // namespace engine
