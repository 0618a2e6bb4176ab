/*
 * Slides a window over the decoded sound and transforms it once per analysis frame, decoding only
 * as far as needed and dropping the samples behind the window. `Next` hands out a pointer to a
 * single buffer, which the following successful call overwrites.
 */
#include "diy/analysis/spectrum_reader.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kMonoGain = 1.4f;

}  // namespace

SpectrumReader::SpectrumReader(AudioClipPtr clip) : m_decoder(std::move(clip)) {}

const SpectrumReader::Spectrum* SpectrumReader::Next() {
    const int64_t frameStart = m_nextFrame * kFrameSpacing;
    const int64_t frameEnd = frameStart + kFrameSpacing;
    DecodeUpTo(std::max<int64_t>(frameEnd, kWindowFrames));
    if (m_decodedFrames < frameEnd) return nullptr;

    // For frame 1 this would be 1470 - 2048, so it is held at 0; frame 2 starts at 892.
    const int64_t windowStart = std::max<int64_t>(frameStart - kWindowFrames, 0);
    m_samples.erase(m_samples.begin(), m_samples.begin() + 2 * (windowStart - m_samplesStart));
    m_samplesStart = windowStart;
    ++m_nextFrame;
    return &GetSpectrum(m_samples);
}

void SpectrumReader::DecodeUpTo(int64_t sampleFrame) {
    const size_t held = m_samples.size();
    m_samples.resize(2 * (sampleFrame - m_samplesStart));
    m_decodedFrames += static_cast<int64_t>(m_decoder.ReadStereo(std::span(m_samples).subspan(held)));
}

const SpectrumReader::Spectrum& SpectrumReader::GetSpectrum(std::span<const float> stereo) {
    for (size_t i = 0; i < m_mono.size(); ++i) m_mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) * 0.5f * kMonoGain;

    const float unitaryScale = 1 / std::sqrt(static_cast<float>(kWindowFrames));
    const auto magnitudes = m_transform.Magnitudes(m_mono);
    // Entry 0 is thus the transform's bin 1, about 21.5 Hz at 44.1 kHz.
    for (size_t i = 0; i < m_spectrum.size(); ++i) m_spectrum[i] = magnitudes[i + 1] * unitaryScale;
    return m_spectrum;
}

}  // namespace game
