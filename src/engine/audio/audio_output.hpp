#pragma once

#include <memory>
#include <optional>

namespace engine {

/// A sound device, as the clock sees it. Its own time is the seconds of sound that it has played.
class AudioOutput {
public:
    struct Reading {
        double played = 0;
        /// When that was so, on `WallClock::SinceStartup`.
        double at = 0;
    };

    virtual ~AudioOutput() = default;

    /// The latest, or nothing before the device has begun, or while it is gone. A device that has gone is looked for
    /// again from time to time in here, and its time goes on from where it was.
    virtual std::optional<Reading> LastReading() = 0;

    /// From now on, plays the mixer's time `t + offset` at its own time `t`.
    virtual void Follow(double offset) = 0;
    virtual void Silence() = 0;
};

/// The default device. Null, with a line in the log, if the system has no sound at all. Without a device for now, it
/// waits for one.
std::unique_ptr<AudioOutput> OpenAudioOutput();

}  // namespace engine
