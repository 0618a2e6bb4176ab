#pragma once

#include <vector>

#include "diy/analysis/diy_song_data.hpp"
#include "engine/core/random.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/ring_data.hpp"

namespace game {

/// Makes a row of every onset of the song's first band from 1.5 s on, and lays roads, lanes and obstacles over them.
/// Empty if that gives fewer than two rows.
std::vector<RingData> GenerateChart(const DIYSongData& song, int sampleRate, RandomSource& random);

}  // namespace game
