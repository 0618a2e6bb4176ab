/*
 * Binds the columns of a chart in the older layout and checks it, given either as rows or as text.
 * The text form parses the rows, turns a cell that does not parse into a message and leaves the
 * rest to the row form, which stops at the first row that RowProblem objects to. Both read times
 * through GetStartTime, so a row with StartTime 0 and Path 4500 counts as lying at 4500 ms.
 */
#include "framework/tables/ring_data.hpp"

#include <fmt/core.h>

#include "engine/core/fields.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/obstacle_type.hpp"
#include "framework/tables/table_parser.hpp"

namespace game {
namespace {

constexpr int kLongestChartMs = 60 * 60 * 1000;

// A code is known if the enum has a name for it. MAX has a name too and is ruled out separately: 0
// and 1101 pass, 1102 and 10000 do not.
bool IsKnownCode(int code) { return code != Code(ObstacleType::MAX) && !EnumName(ObstacleType{code}).empty(); }

std::optional<std::string> RowProblem(const RingData& row, int timeAbove) {
    const int time = RingDataManager::GetStartTime(row);
    if (time < 0 || time > kLongestChartMs) return "its time is not a time of the song";
    if (time < timeAbove) return fmt::format("it comes before the row above, at {} ms", timeAbove);
    // The three types are the consecutive numbers 1 to 3, so testing the two ends is enough.
    if (row.Type < RingData::kNote || row.Type > RingData::kRoadStart)
        return fmt::format("its type {} is unknown", row.Type);
    for (const int code : {row.Line1, row.Line2, row.Line3, row.Line0}) {
        if (!IsKnownCode(code)) return fmt::format("its code {} is unknown", code);
    }
    return std::nullopt;
}

}  // namespace

void RingData::Fields(FieldList& fields) {
    fields("Type", Type)("Description", Description)("Index", Index)("Action", Action)("Sound", Sound);
    fields("Volumn", Volumn)("Line1", Line1)("Line2", Line2)("Line3", Line3)("Line0", Line0)("Path", Path);
    fields("StartTime", StartTime)("EndTime", EndTime);
}

void RingData::Copy(const RingData& rData) {
    Type = rData.Type;
    Index = rData.Index;
}

std::optional<std::string> RingData::ChartProblem(std::span<const RingData> rows) {
    int timeAbove = 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        const int time = RingDataManager::GetStartTime(rows[index]);
        if (auto problem = RowProblem(rows[index], timeAbove))
            return fmt::format("its row {} ({} ms) cannot be played: {}", index + 1, time, *problem);
        timeAbove = time;
    }
    return std::nullopt;
}

std::optional<std::string> RingData::ChartProblem(std::string_view text) {
    std::vector<RingData> rows;
    try {
        for (const auto& row : TableParser::ParseValue<RingData>(text)) rows.push_back(*row);
    } catch (const FormatError&) {
        return "a cell is not of its column's kind";
    }
    // Only the text form refuses an empty chart; the row form finds no problem in an empty span.
    if (rows.empty()) return "it has no rows";
    return ChartProblem(rows);
}

}  // namespace game
