#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/tables/table_item.hpp"

/// Reads tab-separated text: a line of descriptions, a line of field names, then a row to each line.
/// A text that is missing or has no rows is logged and gives no rows. A cell that does not convert is logged and
/// throws `FormatError`.
namespace game::TableParser {

using TextSource = std::function<std::optional<std::string>(const std::string& name)>;

/// Where `Parse` gets a table's text. Until this is called, that is the built-in "tables" folder.
void SetTextSource(TextSource source);

/// Told of a table whose text does not read or holds no row. It answers whether it has put that text aside, so that the
/// source gives another one for the name, if it has one.
using TextRejection = std::function<bool(const std::string& name)>;

/// Until this is called, no text is put aside.
void SetTextRejection(TextRejection reject);
bool RejectText(const std::string& name);

/// The text that ships with the game under the name, if one does.
std::optional<std::string> BuiltInText(const std::string& name);

/// Whether the source gives any text for the name.
bool HasText(const std::string& name);

/// Whether the source now gives the text that ships with the game.
bool GivesBuiltInText(const std::string& name);

/// What a table's text shows besides its rows: the names of its columns, what is wrong with its text, and the rows
/// whose width differs from the line of names. A table's text must be UTF-8 without control characters, with no cell
/// over 1 kB. A row may be shorter than the line of names, as an editor saves a row whose last cells are empty: its
/// missing cells keep their defaults, and each reader decides which cells a row must not lack (`TableNeeds`) and what
/// to make of cells beyond the names, which a table's reader ignores. The last row needs no line break after it: many
/// editors save without one. A text cut inside the last cell of a line cannot be told from a whole one, and is held
/// only to what its rows need.
struct Layout {
    /// A row with fewer cells than names: its line, from 1, and how many cells it has.
    struct ShortRow {
        size_t line;
        size_t cells;
    };

    std::vector<std::string> names;
    std::vector<std::string> faults;
    std::vector<ShortRow> shortRows;
    /// The lines, from 1, of rows with a non-empty cell beyond the names.
    std::vector<size_t> longRows;

    /// Given by the reader: a text of more rows is refused for it alone, and none of its rows is read.
    size_t mostRows = SIZE_MAX;
};

/// Makes one more row and lists its fields.
using AddRow = std::function<void(FieldList&)>;

/// With a `layout`, also describes the text's lines there.
bool ReadNamedTable(const std::string& name, const AddRow& addRow, Layout* layout = nullptr);

/// The layout of a text held in memory, as `ReadNamedTable` describes a table's.
Layout DescribeText(std::string_view text);
bool ReadText(std::string_view text, const AddRow& addRow);

template <class T>
AddRow AppendTo(Rows<T>& rows) {
    return [&rows](FieldList& fields) { rows.emplace_back(std::make_shared<T>())->Fields(fields); };
}

template <class T>
Rows<T> Parse(const std::string& name, Layout* layout = nullptr) {
    Rows<T> rows;
    ReadNamedTable(name, AppendTo(rows), layout);
    return rows;
}

/// The rows of `startArray`, then those of the text, then `additionArrLen` null slots.
template <class T>
Rows<T> ParseValue(std::string_view value, int additionArrLen = 0, Rows<T> startArray = {}) {
    if (!ReadText(value, AppendTo(startArray))) return {};
    startArray.resize(startArray.size() + additionArrLen);
    return startArray;
}

/// A built-in table as plain cells, from the line of names on. Empty cells are dropped, so later ones move left.
std::vector<std::vector<std::string>> ParseTable(const std::string& name);

}  // namespace game::TableParser
