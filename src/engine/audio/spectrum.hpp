#pragma once

#include <span>

#include "engine/audio/audio_clip.hpp"

namespace engine {

/// The spectrum of the clip's left channel over the `2 * magnitudes.size()` frames that end at `position` seconds,
/// through a Blackman-Harris window. A sine of full height gives a peak of 1.
void MeasureSpectrum(const AudioClipPtr& clip, double position, std::span<float> magnitudes);

}  // namespace engine
