#pragma once

#include <optional>
#include <span>
#include <string>

#include "framework/tables/table_item.hpp"

namespace game {

/// One row of a chart in the older layout, which the song import writes and the ball runner reads.
struct RingData final : ITableItem {
    /// The values of `Type`: an ordinary note, and the last and the first row of a stretch of road.
    static constexpr int kNote = 1, kRoadEnd = 2, kRoadStart = 3;

    void Fields(FieldList& fields);

    /// Takes over `Type` and `Index`, and nothing else.
    void Copy(const RingData& rData);

    int Type = 0;
    std::string Description;
    int Index = 0;

    /// Words joined by "|".
    std::string Action;
    std::string Sound;
    int Volumn = 0;

    /// `ObstacleType` codes: on the left, middle and right lanes, and for the row as a whole.
    int Line1 = 0;
    int Line2 = 0;
    int Line3 = 0;
    int Line0 = 0;

    /// Milliseconds. The rows at either end of a road keep their time in `Path`: see `GetStartTime`.
    int Path = 0;
    int StartTime = 0;
    int EndTime = 0;

    /// Set by the ball runner's route builder, whose list of rows owns the neighbours.
    int RoadNumber = 1;
    bool IsInAir = false;
    bool IsInRamp = false;
    bool IsRamp = false;
    bool CanInstatiate = true;
    bool HasSoundPoint = false;
    std::weak_ptr<RingData> NextRingData;
    std::weak_ptr<RingData> LastRingData;

    /// Why no level can be built from a chart of these rows, or nothing if one can. Every time is from 0 to an hour
    /// and none comes before the one above it; every `Type` is one of the three above, and every lane holds an
    /// `ObstacleType` code.
    static std::optional<std::string> ChartProblem(std::span<const RingData> rows);

    /// The same of a chart's text, which must also read as rows of this kind.
    static std::optional<std::string> ChartProblem(std::string_view text);
};

namespace RingDataManager {
inline int GetStartTime(const RingData& ringData) {
    return ringData.StartTime != 0 ? ringData.StartTime : ringData.Path;
}
}  // namespace RingDataManager

}  // namespace game
