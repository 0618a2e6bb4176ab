#include "engine/audio/frame_clock.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.hpp"
#include "engine/core/wall_clock.hpp"

namespace engine {
namespace {

/// A device that has asked for nothing in this long has stalled or gone.
constexpr double kStaleSeconds = 0.25;

/// Beyond this the sound jumps to the game's time, since a game that jumped or stood still would be worse.
constexpr double kLargestErrorSeconds = 0.1;

/// How fast, per second, the clock closes on the device. It irons out the unevenness of the device's requests.
constexpr double kResponse = 4;

constexpr double kLargestPaceError = 0.1;

}  // namespace

FrameClock::FrameClock(std::unique_ptr<AudioOutput> output) : m_output(std::move(output)) {}

double FrameClock::Tick() {
    const double now = WallClock::SinceStartup();
    const double elapsed = now - m_lastTick.value_or(now);
    m_lastTick = now;
    m_lead.reset();
    if (m_suspended || !m_output) return elapsed;

    const auto reading = m_output->LastReading();
    if (!reading || now - reading->at > kStaleSeconds) {
        LetGoOfDevice();
        return elapsed;
    }
    const double played = reading->played + (now - reading->at) * m_pace;
    const double frame = FollowDevice(played, elapsed);
    m_lead = Mixer::Now() + frame - (played + *m_offset);
    return frame;
}

void FrameClock::SetSuspended(bool suspended) {
    if (suspended == m_suspended) return;
    m_suspended = suspended;
    if (suspended) {
        LetGoOfDevice();
    } else {
        m_lastTick = WallClock::SinceStartup();
    }
}

double FrameClock::FollowDevice(double played, double elapsed) {
    const double expected = elapsed * m_pace;
    const double offset = Mixer::Now() + expected - played;
    const double error = m_offset.value_or(INFINITY) - offset;
    if (std::abs(error) > kLargestErrorSeconds) {
        m_offset = offset;
        m_output->Follow(offset);
        return expected;
    }
    if (elapsed <= 0) return 0;

    // A critically damped filter of position and pace, with gains that hold for a frame of any length.
    const double kept = std::exp(-kResponse * elapsed);
    m_pace += error * (1 - kept) * (1 - kept) / elapsed;
    m_pace = std::clamp(m_pace, 1 - kLargestPaceError, 1 + kLargestPaceError);
    return std::max(0.0, expected + error * (1 - kept * kept));
}

void FrameClock::LetGoOfDevice() {
    if (m_offset) m_output->Silence();
    m_offset.reset();
}

}  // namespace engine
