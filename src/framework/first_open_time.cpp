/*
 * Stores moments as seconds since the start of 2020 and opens locks by the time gone since then.
 */
#include "framework/first_open_time.hpp"

#include "engine/core/wall_clock.hpp"
#include "engine/storage/preferences.hpp"

namespace game::Utils {
namespace {

constexpr int kAlwaysOpen = 1, kOpensWithTime = 6;

/// Rounded as the stored moment is, which could otherwise lie in the future at once.
float SecondsSince2020() { return static_cast<float>(WallClock::Now() - LocalTime{.year = 2020}.ToUnix()); }

}  // namespace

void SetTimeWhenFirstOpen(const std::string& key) {
    // A negative age means the clock now stands before the stored moment. Without a fresh start,
    // timed locks would first wait for the clock to catch up.
    if (Preferences::GetFloat(key) == 0 || GetTimeByFirstOpen(key) < 0) ForceSetTimeFirstOpen(key);
}

void ForceSetTimeFirstOpen(const std::string& key) { Preferences::SetFloat(key, SecondsSince2020()); }

// From 2^27 seconds on, reached in 2024, floats lie 16 apart, so the age grows in steps of 16
// seconds.
double GetTimeByFirstOpen(const std::string& key) { return SecondsSince2020() - Preferences::GetFloat(key); }

bool CheckUnlock(const std::string& prefName, int Id, int lockType, int lockNum, const std::string& key) {
    if (lockType == kAlwaysOpen || Preferences::GetInt(prefName + std::to_string(Id)) == 1) return true;
    return lockType == kOpensWithTime && GetTimeByFirstOpen(key) >= lockNum;
}

}  // namespace game::Utils
