#pragma once

#include "songs/score/score.hpp"
#include "songs/sound/audio.hpp"

namespace songs {

/// The finished recording: performed, balanced, given a room, and levelled like every other song.
Audio MixDown(const Score& score);

}  // namespace songs
