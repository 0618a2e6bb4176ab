#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/audio/audio_decoder.hpp"

struct SRC_STATE_tag;

namespace engine {

/// A clip as the mixer needs it: in stereo, at the mixer's rate, and without end if it loops.
class ClipStream {
public:
    ClipStream(const AudioClipPtr& clip, bool loop);
    ClipStream(const ClipStream&) = delete;

    void Seek(double seconds);

    /// What lies beyond the clip's end is silence.
    void Read(std::span<float> interleaved);

private:
    size_t Decode(std::span<float> interleaved);

    AudioDecoder m_decoder;
    int m_sampleRate;
    bool m_loop;
    std::array<float, 1024> m_resamplerInput;
    /// Null for a clip that is at the mixer's rate.
    std::unique_ptr<SRC_STATE_tag, SRC_STATE_tag* (*)(SRC_STATE_tag*)> m_resampler;
};

}  // namespace engine
