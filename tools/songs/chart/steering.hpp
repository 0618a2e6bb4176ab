#pragma once

#include <vector>

#include "songs/chart/chart.hpp"

namespace songs {

/// The rows at which a perfect run is impossible for a human finger: one that lands on the middle of every disc,
/// takes a pick-up from every row that has one, and touches no obstacle.
std::vector<const Row*> RowsOutOfReach(const std::vector<Piece>& pieces);

/// Whether a rider who is never steered is sure to die, wherever the moving things happen to be.
bool KillsAnIdleRider(const Chart& chart);

}  // namespace songs
