#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class ClipStream;

/// One playing of a clip. Its place on the mixer's timeline never changes: a seek or a resume makes another voice.
class Voice {
public:
    struct Placement {
        /// The time on the timeline at which it begins, and the position in the clip at which it does.
        double start = 0;
        double from = 0;
        bool loop = false;
    };

    Voice(AudioClipPtr clip, Placement placement, float gain);
    ~Voice();

    double Start() const { return m_placement.start; }
    double PositionAt(double time) const;
    bool PlaysAt(double time) const { return time < m_end; }

    void SetSourceVolume(float volume) { m_volume = m_gain * volume; }
    void StopAt(double time);

    /// Makes it sound this much later than it is placed. Only before it is first mixed.
    void SetLag(double seconds) { m_lag = seconds; }

    /// Adds its share of the stretch that begins at this frame of the timeline. This alone is for the mixing thread.
    void MixInto(std::span<float> interleaved, int64_t firstFrame);

private:
    void SeekTo(int64_t frame, int64_t startFrame, float volume);

    const AudioClipPtr m_clip;
    const Placement m_placement;
    const float m_gain;
    double m_lag = 0;
    double m_end;
    std::atomic<float> m_volume;
    std::atomic<bool> m_stopped = false;

    std::unique_ptr<ClipStream> m_stream;
    std::optional<int64_t> m_nextFrame;
    float m_level = 0;
};

namespace Mixer {

/// A device has been given its next few hundredths of a second before a step can start anything in them.
enum class IfLate {
    /// For music, which must be in time.
    SkipBeginning,
    /// For effects, which must be whole.
    PlayLate,
};

void Add(std::shared_ptr<Voice> voice, IfLate ifLate);

}  // namespace Mixer
}  // namespace engine
