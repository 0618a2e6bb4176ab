#pragma once

#include "songs/sound/audio.hpp"

namespace songs {

/// Integrated loudness in LUFS, as ITU-R BS.1770 weighs and gates it: rests do not count. Throws on silence.
double Loudness(const Audio& audio);

/// Turns the sound down smoothly around every peak that would pass the ceiling.
void Limit(Audio& audio, double ceilingDb);

}  // namespace songs
