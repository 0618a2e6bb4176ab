#pragma once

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

/// Makes one more row and lists its fields.
using AddRow = std::function<void(FieldList&)>;

bool ReadNamedTable(const std::string& name, const AddRow& addRow);
bool ReadText(std::string_view text, const AddRow& addRow);

template <class T>
AddRow AppendTo(Rows<T>& rows) {
    return [&rows](FieldList& fields) { rows.emplace_back(std::make_shared<T>())->Fields(fields); };
}

template <class T>
Rows<T> Parse(const std::string& name) {
    Rows<T> rows;
    ReadNamedTable(name, AppendTo(rows));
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
