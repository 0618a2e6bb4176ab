#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/qv_note_data.hpp"

/// From a chart's text to its rows, and from the rows to the pieces of the road.
namespace game::Chart {

/// One blank row, then the chart's. Empty, with the reason in the log, if the text has no rows or a bad cell.
Rows<QVNoteData> Read(std::string_view text);

struct Piece {
    /// Its row of the road table, counted from 1.
    int type = 0;

    /// A kind that links also holds the row before it and the row after it.
    Rows<QVNoteData> rows;
};

/// In chart order. A broken group, or one of an unknown kind, is logged and left out.
std::vector<Piece> GroupIntoPieces(const Rows<QVNoteData>& rows);

/// The most rows that a chart from the server may have. The level is built of every note at once. Measured here on a
/// song of 81 s, the start and the pre-run window of a chart of 5,000 rows took 0.6 s in all (0.3 to 0.45 s with a
/// chart that ships), and its run kept the game at 204 MB at most; one of 10,000 took 0.8 to 1 s and 243 MB, and its
/// frames four times as long. The longest chart that ships with the game has 181 rows, and a song of five minutes with
/// sixteen notes a second has 4,800. The chart of an imported song is the game's own, of a file of at most 30 minutes,
/// and is not held to it: a long mix with many onsets may well pass it, and the player would lose the import.
inline constexpr size_t kMostRows = 5'000;

/// Why no level can be built from the text, or nothing if one can: it must read, pass the checks of its rows, and give
/// at least one piece. It touches nothing of the level that is loaded.
std::optional<std::string> Problem(std::string_view text);

/// Why a chart from the cache is not laid out whole, or nothing: it must be UTF-8 text with its time column, every row
/// as wide as its line of names, and at most `kMostRows` rows. A row cut short would pass for a note at 0 ms, or one
/// without its items.
std::optional<std::string> LayoutProblem(std::string_view text);

/// Whether `Problem` finds none. If it finds one, the log tells it.
bool IsPlayable(std::string_view text);

}  // namespace game::Chart
