#include "gameplay/road/chart.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "content/sound_asset_manager.hpp"
#include "content/sound_manager.hpp"
#include "engine/core/text.hpp"
#include "framework/game_log.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/table_parser.hpp"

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

/// The game's sound manager knows the cues of its scene as well as the files. Checking a chart must not make one, so
/// without it the files alone say.
bool IsKnownSound(const std::string& name) {
    if (SoundManager* sounds = SoundManager::Existing()) return sounds->GetSoundIndex(name) >= 0;
    return SoundAssetManager::Instance().Load(name) != nullptr;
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

std::optional<std::string> Problem(std::string_view text) {
    // Without the column of times, kinds or marks, every row would take the default and still pass for a chart.
    const std::vector<std::string> names = TableParser::DescribeText(text).names;
    for (const char* column : {"StartTime", "Type", "StartEnd"}) {
        if (std::ranges::find(names, column) == names.end()) return "it has no column " + std::string(column);
    }
    const Rows<QVNoteData> rows = Read(text);
    if (rows.size() < 2) return "it has no rows, or a cell that is not of its column's kind";
    // The first row is the blank one that `Read` puts before the chart's own.
    if (auto problem = QVNoteData::ChartProblem(std::span(rows).subspan(1), IsKnownSound)) return problem;
    if (GroupIntoPieces(rows).empty()) return "it makes no road";
    return std::nullopt;
}

std::optional<std::string> LayoutProblem(std::string_view text) {
    // Counted before a row is made: the rows of a chart far beyond the bound would take more memory than the game has.
    if (const size_t lines = engine::Split(text, "\r\n", engine::EmptyParts::Drop).size(); lines > kMostRows + 2)
        return fmt::format("it has {} rows, more than {}", lines - 2, kMostRows);
    TableParser::Layout layout = TableParser::DescribeText(text);
    if (!layout.faults.empty()) return std::move(layout.faults.front());
    // Charts are written by tools, not editors: a row of another width is a chart cut short or shifted.
    if (!layout.shortRows.empty()) {
        const auto [line, cells] = layout.shortRows.front();
        return fmt::format("line {} has {} cells for {} names", line, cells, layout.names.size());
    }
    if (!layout.longRows.empty()) return fmt::format("line {} has more cells than names", layout.longRows.front());
    if (std::ranges::find(layout.names, "StartTime") == layout.names.end()) return "it has no column StartTime";
    return std::nullopt;
}

bool IsPlayable(std::string_view text) {
    const auto problem = Problem(text);
    if (problem) GameLog::Error("No level can be built from the chart: {}", *problem);
    return !problem;
}

}  // namespace game::Chart
