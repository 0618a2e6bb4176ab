/*
 * Edits chart rows in place, turning plain notes into obstacles, ramps, hams, colour changes and
 * stars. The functions for single rows, groups and roads can run while a chart is still being
 * built, whereas `GenerateChangeColor` and `GenerateStar` pick rows by their share of the length
 * and so need the finished chart. The generator places stars last, since a star wipes whatever its
 * row's lanes held, a speed-up included. Nothing is kept between calls.
 */
#include "diy/chart/chart_edits.hpp"

#include <algorithm>

namespace game::ChartEdits {
namespace {

constexpr int kSoundPoint = Code(ObstacleType::SoundPoint);

int& Lane(RingData& row, ObstaclePos lane) {
    return lane == ObstaclePos::Left ? row.Line1 : lane == ObstaclePos::Middle ? row.Line2 : row.Line3;
}

void SetLanes(RingData& row, ObstacleType type) { row.Line1 = row.Line2 = row.Line3 = Code(type); }

ObstaclePos RandomSide(RandomSource& random) {
    return random.Range(1, 3) == 1 ? ObstaclePos::Left : ObstaclePos::Right;
}

// An empty row passes too; one with a ham in `Line0` does not.
bool HoldsOnlyNotes(const RingData& row) {
    const auto isPlain = [](int code) { return code == 0 || code == kSoundPoint; };
    return row.Line0 == 0 && isPlain(row.Line1) && isPlain(row.Line2) && isPlain(row.Line3);
}

// Only the first occupied lane from the left changes; a row with empty lanes still gets its
// `endTime`.
void ChangeToStretch(RingData& row, ObstacleType type, int endTime) {
    row.EndTime = endTime;
    for (int* lane : {&row.Line1, &row.Line2, &row.Line3}) {
        if (*lane == 0) continue;
        *lane = Code(type);
        return;
    }
}

size_t IndexAt(std::span<const RingData> chart, float share) {
    return static_cast<size_t>(static_cast<float>(chart.size()) * share);
}

/// Marks the first road start between two shares of the chart, and answers it.
RingData* GenerateChangeColorRange(std::span<RingData> chart, float from, float to) {
    // Both indexes count from the chart's start and round down: of 10 rows, 0.25 to 0.35 searches
    // just row 2, and of 2 rows none.
    const auto rows = chart.first(IndexAt(chart, to)).subspan(IndexAt(chart, from));
    const auto roadStart = std::ranges::find(rows, RingData::kRoadStart, &RingData::Type);
    if (roadStart == rows.end()) return nullptr;
    roadStart->Action = "s_changecolor";
    return &*roadStart;
}

void GenerateSpeedUp(RingData& row) {
    if (HoldsOnlyNotes(row)) SetLanes(row, ObstacleType::SpeedUp);
}

void Clear(RingData& row) {
    SetLanes(row, ObstacleType::Null);
    row.Line0 = 0;
}

}  // namespace

void chaneLineType(RingData& row, ObstaclePos lane, ObstacleType type) {
    if (row.Type != RingData::kRoadStart) Lane(row, lane) = Code(type);
}

ObstaclePos RandomMoveObstacle(int moveNum, ObstaclePos lane, RandomSource& random) {
    if (lane == ObstaclePos::Middle) return RandomSide(random);
    if (moveNum == 1) return ObstaclePos::Middle;
    return lane == ObstaclePos::Left ? ObstaclePos::Right : ObstaclePos::Left;
}

void ChangeToRamp(RingData& row, int endTime) { ChangeToStretch(row, ObstacleType::Ramp, endTime); }

void ChangeToDepart(RingData& row, int endTime) { ChangeToStretch(row, ObstacleType::Depart, endTime); }

void ChangeToHam(std::span<RingData* const> group) {
    group.front()->Line0 = Code(ObstacleType::HamA);
    // Needs two rows or more; in a group of seven, the ham lasts until the sixth starts.
    group.front()->EndTime = group[group.size() - 2]->StartTime;
    for (RingData* row : group) {
        SetLanes(*row, ObstacleType::Null);
        row->Line2 = kSoundPoint;
    }
}

void GenrateObstacle(std::span<RingData> road, RandomSource& random) {
    const size_t count = road.size();
    if (count == 0) return;
    // Rounded up, the thirds of 12 rows are 4 and 8, so rows 1, 4, 8 and 11 are tried; `std::min`
    // keeps a road of one row in range.
    for (const size_t position : {size_t{1}, (count + 2) / 3, (2 * count + 2) / 3, count - 1}) {
        RingData& row = road[std::min(position, count - 1)];
        if (row.Line2 == kSoundPoint) {
            Lane(row, RandomSide(random)) = Code(ObstacleType::ObsBlock);
        } else if (row.Line1 == kSoundPoint) {
            row.Line3 = Code(ObstacleType::ObsBlock);
        } else if (row.Line3 == kSoundPoint) {
            row.Line1 = Code(ObstacleType::ObsBlock);
        }
    }
}

void GenerateChangeColor(std::span<RingData> chart) {
    GenerateChangeColorRange(chart, 0.25f, 0.35f);
    if (RingData* second = GenerateChangeColorRange(chart, 0.65f, 0.75f)) GenerateSpeedUp(*second);
}

void GenerateStar(std::span<RingData> chart) {
    for (const size_t index : {IndexAt(chart, 0.3f), IndexAt(chart, 0.6f), chart.size() - 2}) {
        RingData& row = chart[index];
        // The reference is taken before `Clear` empties the lanes, so the star lands where the
        // leftmost item was, or in the middle if there was none.
        int& lane = row.Line1 != 0 ? row.Line1 : row.Line2 == 0 && row.Line3 != 0 ? row.Line3 : row.Line2;
        Clear(row);
        lane = Code(ObstacleType::ObsStar);
    }
    Clear(chart.back());
}

}  // namespace game::ChartEdits
