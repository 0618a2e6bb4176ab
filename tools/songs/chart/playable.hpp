#pragma once

#include <string>
#include <vector>

#include "songs/chart/chart.hpp"

namespace songs {

/// The game reads no chart critically: these are the rules that its mover, triggers and streaming count on.
/// Returns one line for each breach, such as "4500 ms: a hop of 1200 ms".
std::vector<std::string> FindFaults(const Chart& chart, double audioSeconds);

}  // namespace songs
