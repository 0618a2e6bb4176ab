/*
 * Reads charts from tab-separated text, writes them back, and cuts them into pieces. Parsing finds
 * cells by the names in the second header line, so columns may move, while writing uses one fixed
 * order. Pieces are views into the chart's rows: the chart must outlive them and must not grow
 * meanwhile.
 */
#include "songs/chart/chart.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include "songs/text.hpp"

namespace songs {
namespace {

// Stands in the order of `Edge`, because an index here is cast to an edge when reading and back
// when writing.
constexpr std::array<std::string_view, 4> kEdgeNames{"", "start", "end", "single"};

// A column that is missing or empty counts as 0 where a number is wanted. Whole numbers are cut,
// not rounded: 12.7 becomes 12.
Row ParseRow(const std::vector<std::string>& names, const std::vector<std::string>& values) {
    std::map<std::string, std::string> cells;
    for (size_t i = 0; i < std::min(names.size(), values.size()); ++i) cells[names[i]] = values[i];
    const auto number = [&](const char* name) { return cells[name].empty() ? 0 : std::stod(cells[name]); };
    const auto whole = [&](const char* name) { return static_cast<int>(number(name)); };
    // A word that is not in the list makes the row an inside one.
    const auto edge = std::ranges::find(kEdgeNames, cells["StartEnd"]);

    return {.timeMs = whole("StartTime"),
            .road = Road{whole("Type")},
            .edge = edge == kEdgeNames.end() ? Edge::Inside : static_cast<Edge>(edge - kEdgeNames.begin()),
            .high = number("High"),
            .move = number("Move"),
            .moveScope = cells["MoveScope"],
            .lanes = {Item{whole("Line1")}, Item{whole("Line2")}, Item{whole("Line3")}},
            .extra = cells["TSLine"],
            .star = whole("Star") == 1,
            .sound = cells["Sound"]};
}

}  // namespace

// A moving board adds one item, however many lanes it sweeps.
int Row::ItemCount() const {
    return static_cast<int>(lanes.size() - std::ranges::count(lanes, Item::None)) + HasMovingBoard();
}

Lanes Row::Encounters() const {
    Lanes met = lanes;
    if (!HasMovingBoard()) return met;
    // The second and third numbers are the first and last lane swept, counted from 1: "2003,1,2"
    // covers left and middle. `at` throws if either is missing.
    const auto board = Numbers(extra);
    for (size_t lane = 1; lane <= met.size(); ++lane) {
        if (lane >= board.at(1) && lane <= board.at(2)) met[lane - 1] = Item::MovingBoard;
    }
    return met;
}

std::vector<double> Numbers(std::string_view cell) {
    std::vector<double> numbers;
    for (const auto& number : Split(cell, ",")) numbers.push_back(std::stod(number));
    return numbers;
}

std::vector<Piece> Pieces(const Chart& chart) {
    std::vector<Piece> pieces;
    // The row that began the current piece, or nothing between pieces. A single row opens and
    // closes its piece in the same turn of the loop.
    std::optional<Chart::const_iterator> open;
    for (auto row = chart.begin(); row != chart.end(); ++row) {
        const bool opens = row->edge == Edge::Start || row->edge == Edge::Single;
        if (opens && open) Fail("{} ms: a piece starts inside another", row->timeMs);
        if (!opens && !open) Fail("{} ms: a row lies outside every piece", row->timeMs);
        if (opens) open = row;
        if (row->edge == Edge::End || row->edge == Edge::Single) {
            pieces.emplace_back(*open, row + 1);
            open.reset();
        }
    }
    if (open) Fail("{} ms: a piece never ends", (*open)->timeMs);
    return pieces;
}

std::string FormatChart(const Chart& chart) {
    std::string text =
        "Milliseconds\tRoad\tEdge\tHeight\tDisc's x\tSlide\tLeft\tMiddle\tRight\tDiscs or board\tStar\tSound\n"
        "StartTime\tType\tStartEnd\tHigh\tMove\tMoveScope\tLine1\tLine2\tLine3\tTSLine\tStar\tSound\n";
    for (const Row& row : chart) {
        const auto lane = [&](size_t index) { return static_cast<int>(row.lanes[index]); };
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:d}\t{}\n", row.timeMs,
                            static_cast<int>(row.road), kEdgeNames[static_cast<size_t>(row.edge)], row.high, row.move,
                            row.moveScope, lane(0), lane(1), lane(2), row.extra, row.star, row.sound);
    }
    return text;
}

Chart ParseChart(std::string_view text) {
    constexpr size_t kHeaderLines = 2;
    const auto lines = Split(text, "\r\n");
    Chart chart;
    for (size_t i = kHeaderLines; i < lines.size(); ++i) {
        // Empty cells are kept, since dropping one would shift all later values to the wrong
        // names. A text with nothing after its two header lines gives an empty chart.
        chart.push_back(ParseRow(Split(lines[1], "\t"), Split(lines[i], "\t", Empties::Keep)));
    }
    return chart;
}

}  // namespace songs
