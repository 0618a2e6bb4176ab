/*
 * Binds the columns of a chart and checks its rows before a level is built from them. ChartProblem
 * walks the rows in order, hands each to RowProblem with the time of the row before, and stops at
 * the first problem, which it returns with the row's number and time. The answer also depends on
 * what the road and item tables hold at that moment.
 */
#include "framework/tables/qv_note_data.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/fields.hpp"
#include "framework/tables/level_tables.hpp"

namespace game {
namespace {

/// No song is longer. Beyond it a time is a typing error, and the run would not end within a sitting.
constexpr float kLongestChartMs = 60 * 60 * 1000;

// Road kinds are taken to run from 1 without gaps: with 12 rows in the road table, 1 and 12 pass
// while 0 and 13 fail.
bool IsKnownRoad(int type) { return type >= 1 && type <= RoadDataManager::Instance().GetAllCount(); }

bool IsKnownItemOrNone(int id) { return id == 0 || ItemDataManager::Instance().ContainsItem(id); }

std::optional<std::string> RowProblem(const QVNoteData& row, float timeAbove,
                                      const std::function<bool(const std::string&)>& isKnownSound) {
    // NaN compares false with everything, so without isfinite it would pass both range tests.
    if (!std::isfinite(row.StartTime) || row.StartTime < 0 || row.StartTime > kLongestChartMs)
        return "its time is not a time of the song";
    // Equal times pass, so several rows may share a moment.
    if (row.StartTime < timeAbove) return fmt::format("it comes before the row above, at {} ms", timeAbove);
    if (!IsKnownRoad(row.Type)) return fmt::format("its road kind {} is unknown", row.Type);
    for (const int item : {row.Line1, row.Line2, row.Line3}) {
        if (!IsKnownItemOrNone(item)) return fmt::format("its item {} is unknown", item);
    }
    if (!std::isfinite(row.High) || !std::isfinite(row.Move)) return "its height or its shift is not a number";
    if (!row.Sound.empty() && !isKnownSound(row.Sound)) return fmt::format("its sound \"{}\" is unknown", row.Sound);
    return std::nullopt;
}

}  // namespace

void QVNoteData::Fields(FieldList& fields) {
    fields("StartTime", StartTime)("EndTime", EndTime)("Type", Type)("StartEnd", StartEnd)("High", High);
    fields("Move", Move)("MoveScope", MoveScope)("Line1", Line1)("Line2", Line2)("Line3", Line3)("TSLine", TSLine);
    fields("Star", Star)("Sound", Sound);
}

std::optional<std::string> QVNoteData::ChartProblem(std::span<const std::shared_ptr<QVNoteData>> rows,
                                                    const std::function<bool(const std::string&)>& isKnownSound) {
    float timeAbove = 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        // A null row is passed over but still counted, so the number reported is the place in the
        // span, from 1.
        if (!rows[index]) continue;
        if (auto problem = RowProblem(*rows[index], timeAbove, isKnownSound))
            return fmt::format("its row {} ({} ms) cannot be played: {}", index + 1, rows[index]->StartTime, *problem);
        timeAbove = rows[index]->StartTime;
    }
    return std::nullopt;
}

}  // namespace game
