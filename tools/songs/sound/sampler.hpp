#pragma once

#include <fluidsynth/types.h>

#include <memory>

#include "songs/score/performance.hpp"
#include "songs/sound/audio.hpp"

namespace songs {

/// Plays tracks on the instruments of the sound font, dry and one at a time.
class Sampler {
public:
    Sampler();

    Audio Play(const Track& track, double seconds);

private:
    void Select(const Part& part);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth;
    int m_font = 0;
};

}  // namespace songs
