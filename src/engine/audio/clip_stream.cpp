/*
 * Decodes a clip to stereo and, if its rate differs from the mixer's, converts it with
 * libsamplerate. `Read` asks either the resampler, which calls back into `Decode` for its input,
 * or `Decode` directly, and fills what is missing with zeros.
 */
#include "engine/audio/clip_stream.hpp"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.hpp"

namespace engine {

using Mixer::kChannels;

ClipStream::ClipStream(const AudioClipPtr& clip, bool loop)
    : m_decoder(clip), m_sampleRate(clip->SampleRate()), m_loop(loop), m_resampler(nullptr, src_delete) {
    if (m_sampleRate == Mixer::kSampleRate) return;
    const auto supply = [](void* self, float** samples) {
        auto& stream = *static_cast<ClipStream*>(self);
        *samples = stream.m_resamplerInput.data();
        // An answer of 0 tells the resampler that the input has ended.
        return static_cast<long>(stream.Decode(stream.m_resamplerInput));
    };
    // The resampler keeps `this`, so the stream must stay at one address.
    m_resampler.reset(src_callback_new(supply, SRC_SINC_FASTEST, kChannels, nullptr, this));
}

void ClipStream::Seek(double seconds) {
    m_decoder.Seek(std::llround(seconds * m_sampleRate));
    // Input from before the seek would otherwise still be heard after it.
    if (m_resampler) src_reset(m_resampler.get());
}

void ClipStream::Read(std::span<float> interleaved) {
    size_t frames = 0;
    if (m_resampler) {
        const double ratio = static_cast<double>(Mixer::kSampleRate) / m_sampleRate;
        frames = src_callback_read(m_resampler.get(), ratio, std::ssize(interleaved) / kChannels, interleaved.data());
    } else {
        frames = Decode(interleaved);
    }
    std::ranges::fill(interleaved.subspan(frames * kChannels), 0.0f);
}

size_t ClipStream::Decode(std::span<float> interleaved) {
    size_t frames = m_decoder.ReadStereo(interleaved);
    while (m_loop && frames * kChannels < interleaved.size()) {
        m_decoder.Seek(0);
        const size_t more = m_decoder.ReadStereo(interleaved.subspan(frames * kChannels));
        // Without this, a clip that yields no frames would loop here forever.
        if (more == 0) break;
        frames += more;
    }
    return frames;
}

}  // namespace engine
