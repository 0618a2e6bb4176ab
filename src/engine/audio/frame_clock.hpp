#pragma once

#include <memory>

#include "engine/audio/audio_output.hpp"

namespace engine {

/// Gives frames the lengths that keep the mixer's timeline, and so the game, on the sound that is being heard.
/// It runs at the device's pace, smoothed; without a device, or while that stalls, at the monotonic clock's.
///
///     FrameClock clock(OpenAudioOutput());
///     const double frame = clock.Tick();    // cut into steps, each: Mixer::Advance(step); Frame::Step(step);
class FrameClock {
public:
    /// `output` may be null.
    explicit FrameClock(std::unique_ptr<AudioOutput> output);

    /// The seconds since the last call, never negative. The first call answers 0.
    double Tick();

    /// Stops the sound, in the background or under a cover. Meanwhile `Tick` answers real time, and the host does not
    /// advance the mixer. Afterwards the sound goes on from the mixer's time, and the gap is not counted.
    /// Setting it to what it is does nothing.
    void SetSuspended(bool suspended);

    /// How far the mixer's timeline, once moved on by the last `Tick`, is ahead of the sound heard at that moment.
    /// Nothing while the device is not being followed.
    std::optional<double> Lead() const { return m_lead; }

private:
    double FollowDevice(double played, double elapsed);
    void LetGoOfDevice();

    std::unique_ptr<AudioOutput> m_output;
    bool m_suspended = false;
    std::optional<double> m_lastTick;
    /// The mixer's time less the device's. Nothing while the device is not being followed.
    std::optional<double> m_offset;
    /// Seconds that the device plays in a real second.
    double m_pace = 1;
    std::optional<double> m_lead;
};

}  // namespace engine
