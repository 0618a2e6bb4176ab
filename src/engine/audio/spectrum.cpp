/*
 * Decodes the frames just before a position afresh, windows them and scales their transform,
 * keeping nothing between calls.
 */
#include "engine/audio/spectrum.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/fourier_transform.hpp"
#include "engine/core/math.hpp"

namespace engine {
namespace {

// The window's constant term, which is its mean because the cosines cancel out over a whole
// period.
constexpr float kWindowMean = 0.35875f;

float BlackmanHarris(float fraction) {
    const float angle = 2 * kPi * fraction;
    return kWindowMean - 0.48829f * std::cos(angle) + 0.14128f * std::cos(2 * angle) - 0.01168f * std::cos(3 * angle);
}

}  // namespace

void MeasureSpectrum(const AudioClipPtr& clip, double position, std::span<float> magnitudes) {
    if (magnitudes.empty()) return;
    const int size = 2 * static_cast<int>(magnitudes.size());
    const int64_t end = std::llround(position * clip->SampleRate());
    // Near the clip's start, the missing frames stay silent at the front of the buffer: of 2048
    // frames at frame 500, the first 1548 are zero.
    const int64_t available = std::min<int64_t>(size, end);

    std::vector<float> stereo(2 * size);
    AudioDecoder decoder(clip);
    decoder.Seek(end - available);
    decoder.ReadStereo(std::span(stereo).last(2 * available));

    std::vector<float> windowed(size);
    for (int i = 0; i < size; ++i) windowed[i] = stereo[2 * i] * BlackmanHarris(static_cast<float>(i) / size);

    FourierTransform transform(size);
    // A sine's height is split between two mirrored terms, hence the 2. The last term, at half the
    // clip's rate, is dropped.
    std::ranges::transform(transform.Magnitudes(windowed).first(magnitudes.size()), magnitudes.begin(),
                           [&](float magnitude) { return 2 * magnitude / (kWindowMean * size); });
}

}  // namespace engine
