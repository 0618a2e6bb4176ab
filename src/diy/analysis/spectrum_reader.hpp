#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "diy/analysis/analysis_data.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/fourier_transform.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Decodes a clip and gives the spectrum of each analysis frame in turn, holding only a few frames' samples.
/// A frame's window is the sound just before it; the first two frames both look at the clip's beginning.
class SpectrumReader {
public:
    static constexpr int kWindowFrames = 2048;

    /// Without the constant term and the highest.
    using Spectrum = std::array<float, kWindowFrames / 2 - 1>;

    explicit SpectrumReader(AudioClipPtr clip);

    /// Null once no whole frame is left.
    const Spectrum* Next();

    /// At the end, this is the clip's true length.
    int64_t DecodedFrames() const { return m_decodedFrames; }

private:
    void DecodeUpTo(int64_t sampleFrame);
    const Spectrum& GetSpectrum(std::span<const float> stereo);

    AudioDecoder m_decoder;
    FourierTransform m_transform{kWindowFrames};
    int64_t m_nextFrame = 0;
    int64_t m_decodedFrames = 0;
    /// Interleaved stereo, from the sample frame `m_samplesStart` on.
    std::vector<float> m_samples;
    int64_t m_samplesStart = 0;
    std::array<float, kWindowFrames> m_mono{};
    Spectrum m_spectrum{};
};

}  // namespace game
