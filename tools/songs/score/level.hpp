#pragma once

#include <string>
#include <vector>

#include "songs/chart/chart.hpp"
#include "songs/score/score.hpp"

namespace songs {

/// The chart that the score's `road` and `items` lines describe.
Chart LayOutLevel(const Score& score);

/// The chart's own faults, and every row at which no note of the score begins. Each line names its section and bar.
std::vector<std::string> FindLevelFaults(const Score& score, const Chart& chart);

}  // namespace songs
