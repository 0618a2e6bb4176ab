#pragma once

#include <span>

#include "engine/core/random.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/obstacle_type.hpp"
#include "framework/tables/ring_data.hpp"

/// The changes that the chart generator makes to rows.
namespace game::ChartEdits {

enum class ObstaclePos { Left, Middle, Right };

/// Puts something on one of the row's lanes, unless the row starts a road.
void chaneLineType(RingData& row, ObstaclePos lane, ObstacleType type);

/// The lane one or two steps from this one. From the middle, either is a step to a random side.
ObstaclePos RandomMoveObstacle(int moveNum, ObstaclePos lane, RandomSource& random);

/// The row's note becomes a ramp, or a jump, that lasts until `endTime` milliseconds.
void ChangeToRamp(RingData& row, int endTime);
void ChangeToDepart(RingData& row, int endTime);

/// Lines a dense run of notes up in the middle, under one ham.
void ChangeToHam(std::span<RingData* const> group);

/// Sets blocks beside up to four of a road's notes.
void GenrateObstacle(std::span<RingData> road, RandomSource& random);

/// Changes the colours at a road start near 30% of the chart, and again, with a speed-up, near 70%.
void GenerateChangeColor(std::span<RingData> chart);

/// Places the three stars and clears the last row. The chart must have two rows or more.
void GenerateStar(std::span<RingData> chart);

}  // namespace game::ChartEdits
