#pragma once

namespace engine {

/// A moment on the player's own calendar.
struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static LocalTime FromUnix(double unixSeconds);

    /// Fields beyond their range carry over, so `day + 1` is tomorrow on any date.
    double ToUnix() const;

    /// 1..366.
    int DayOfYear() const;

    bool operator==(const LocalTime&) const = default;
};

/// Time as the world outside keeps it: it goes on in the background and under an ad.
namespace WallClock {

/// Seconds since 1970.
double Now();
inline LocalTime Local() { return LocalTime::FromUnix(Now()); }

/// Monotonic seconds since the process began.
double SinceStartup();

/// Takes the clock off the machine's and sets it. From then on only `AdvanceManual` moves it.
void SetManual(double unixSeconds);

/// Does nothing to the machine's clock.
void AdvanceManual(double seconds);

}  // namespace WallClock
}  // namespace engine
