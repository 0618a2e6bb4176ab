#include "gameplay/road/chart.hpp"

#include <optional>

#include "framework/game_log.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/level_tables.hpp"

namespace game::Chart {
namespace {

bool Links(const QVNoteData& row) {
    const auto kind = RoadDataManager::Instance().GetItem(row.Type);
    return kind && kind->IsLink == 1;
}

void ReportSkipped(const QVNoteData& row, std::string_view reason) {
    GameLog::Error("The chart's road at {0} ms is left out: {1}", row.StartTime, reason);
}

/// The piece of the rows from `first` to `last`, which names its kind.
std::optional<Piece> CutPiece(const Rows<QVNoteData>& rows, size_t first, size_t last) {
    const int type = rows[last]->Type;
    if (type < 1 || type > RoadDataManager::Instance().GetAllCount()) {
        ReportSkipped(*rows[first], "its kind is unknown");
        return std::nullopt;
    }
    if (first < last) {
        if (first > 0 && Links(*rows[first])) --first;
        if (last + 1 < rows.size() && Links(*rows[last])) ++last;
    }
    return Piece{type, {rows.begin() + first, rows.begin() + last + 1}};
}

}  // namespace

Rows<QVNoteData> Read(std::string_view text) {
    try {
        return TableParser::ParseValue<QVNoteData>(text, 0, {std::make_shared<QVNoteData>()});
    } catch (const FormatError&) {
        return {};
    }
}

std::vector<Piece> GroupIntoPieces(const Rows<QVNoteData>& rows) {
    std::vector<Piece> pieces;
    const auto add = [&](size_t first, size_t last) {
        if (auto piece = CutPiece(rows, first, last)) pieces.push_back(std::move(*piece));
    };
    const size_t none = rows.size();
    size_t open = none;
    const auto abandonOpenGroup = [&] {
        if (open != none) ReportSkipped(*rows[std::exchange(open, none)], "it has no end");
    };

    for (size_t index = 0; index < rows.size(); ++index) {
        const std::string& mark = rows[index]->StartEnd;
        if (mark == "start") {
            abandonOpenGroup();
            open = index;
        } else if (mark == "single") {
            abandonOpenGroup();
            add(index, index);
        } else if (mark == "end" && open != none) {
            add(std::exchange(open, none), index);
        } else if (mark == "end") {
            ReportSkipped(*rows[index], "it has no start");
        }
    }
    abandonOpenGroup();
    return pieces;
}

bool IsPlayable(std::string_view text) { return !GroupIntoPieces(Read(text)).empty(); }

}  // namespace game::Chart
