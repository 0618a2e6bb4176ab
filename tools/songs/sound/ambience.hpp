#pragma once

#include "songs/sound/audio.hpp"

namespace songs {

/// The sound of a hall alone, about as loud as what went in. It falls by 60 dB in `decaySeconds`.
Audio Reverb(const Audio& dry, double decaySeconds);

/// The repeats alone, bouncing between left and right and growing duller.
Audio Echo(const Audio& dry, double delaySeconds);

/// A rush of noise whose pitch glides. It swells until the share `crest` of its length and then dies away.
Audio Whoosh(double seconds, double fromHz, double toHz, double crest);

}  // namespace songs
