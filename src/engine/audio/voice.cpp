/*
 * Mixes one playing of a clip into the output and ramps its level from frame to frame. `MixInto`
 * remembers where it left off: a stretch that follows on keeps reading the stream, and any other
 * seeks first. Volume and stopping reach it through atomics.
 */
#include "engine/audio/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/clip_stream.hpp"
#include "engine/audio/mixer.hpp"

namespace engine {
namespace {

using Mixer::kChannels;
using Mixer::kSampleRate;

/// Every change of level takes up to 3 ms, because a sudden one clicks.
constexpr float kLevelStepPerFrame = 1.0f / 128;

}  // namespace

// A clip of 10 s that starts at time 5 from position 4 ends at 5 + 10 - 4 = 11.
Voice::Voice(AudioClipPtr clip, Placement placement, float gain)
    : m_clip(std::move(clip)),
      m_placement(placement),
      m_gain(gain),
      m_end(placement.loop ? INFINITY : placement.start + m_clip->Length() - placement.from),
      m_volume(gain) {}

Voice::~Voice() = default;

double Voice::PositionAt(double time) const {
    const double position = m_placement.from + std::max(0.0, time - m_placement.start);
    return m_placement.loop ? std::fmod(position, m_clip->Length()) : position;
}

// An earlier end is kept. Mixing goes by `m_stopped`, not by `m_end`, so that the sound can still
// fade out past the end.
void Voice::StopAt(double time) {
    m_end = std::min(m_end, time);
    m_stopped = true;
}

void Voice::MixInto(std::span<float> interleaved, int64_t firstFrame) {
    const int64_t startFrame = std::llround((m_placement.start + m_lag) * kSampleRate);
    const int64_t endFrame = firstFrame + std::ssize(interleaved) / kChannels;
    const int64_t frame = std::max(firstFrame, startFrame);
    if (frame >= endFrame) return;

    const bool stopped = m_stopped;
    // Rounding times to frames can put a stretch one frame off, which is not worth a seek and a
    // new fade.
    const bool continues = m_nextFrame && std::abs(frame - *m_nextFrame) <= 1;
    // A stopped voice is mixed only to fade out, so one that is not sounding has nothing left to
    // do.
    if (stopped && (!continues || m_level == 0)) return;

    const float volume = stopped ? 0 : m_volume.load();
    if (!continues) SeekTo(frame, startFrame, volume);
    m_nextFrame = endFrame;

    std::array<float, 1024> chunk;
    for (auto rest = interleaved.subspan((frame - firstFrame) * kChannels); !rest.empty();) {
        const size_t count = std::min(rest.size(), chunk.size());
        m_stream->Read(std::span(chunk).first(count));
        for (size_t i = 0; i < count; i += kChannels) {
            m_level = std::clamp(volume, m_level - kLevelStepPerFrame, m_level + kLevelStepPerFrame);
            rest[i] += chunk[i] * m_level;
            rest[i + 1] += chunk[i + 1] * m_level;
        }
        rest = rest.subspan(count);
    }
}

void Voice::SeekTo(int64_t frame, int64_t startFrame, float volume) {
    if (!m_stream) m_stream = std::make_unique<ClipStream>(m_clip, m_placement.loop);
    // `startFrame` includes the lag, so a late effect still begins at `from` and loses nothing.
    const double position = PositionAt(m_placement.start + static_cast<double>(frame - startFrame) / kSampleRate);
    m_stream->Seek(position);
    // The clip's very beginning sounds at full level, to keep its attack; a start further in fades
    // up from 0.
    m_level = position == 0 ? volume : 0;
}

}  // namespace engine
