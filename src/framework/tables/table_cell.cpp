/*
 * Turns the text of a table cell into the value of a row's field. `CellType::Of` picks a constant
 * by the field's type, and its `store` function reads the cell and writes the result through the
 * field. The readers report failure with an empty optional, and `Reject` turns that into the
 * `FormatError` that the table's loader catches.
 */
#include "framework/tables/table_cell.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text.hpp"
#include "framework/numbers.hpp"

namespace game {
namespace {

/// Spreadsheets export whole numbers as "3.0" or "1e3".
std::optional<int> ReadInt(std::string_view cell) {
    if (const auto integer = TryParseInt(cell)) return integer;
    const auto number = TryParseDouble(cell);
    // The range is checked before the cast below, because converting a double that does not fit an
    // int is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;

    const double whole = std::trunc(*number);
    // The tolerance grows with the number: for 1000 it is 0.001, so "1000.0005" reads as 1000 and
    // "1000.5" is refused. The tiny second term keeps it above zero for "0.0", which the `>=`
    // below would otherwise refuse.
    const double tolerance = std::max(1e-6 * std::abs(*number), 8.0 * std::numeric_limits<float>::denorm_min());
    if (std::abs(*number - whole) >= tolerance) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<uint8_t> ReadByte(std::string_view cell) {
    // There is no second try as a double here, so "3.0" is refused where `ReadInt` takes it.
    const auto integer = TryParseInt(cell);
    if (!integer || *integer < 0 || *integer > UINT8_MAX) return std::nullopt;
    return static_cast<uint8_t>(*integer);
}

/// Undoes a spreadsheet's quoting.
std::optional<std::string> ReadString(std::string_view cell) {
    // Doubled quotes are halved before the outer pair is removed: "say ""hi""" with its outer
    // quotes becomes say "hi".
    std::string text = ReplaceAll(cell, "\"\"", "\"");
    const bool enclosed = text.size() >= 3 && text.front() == '"' && text.back() == '"';
    return enclosed ? text.substr(1, text.size() - 2) : text;
}

[[noreturn]] void Reject(std::string_view cell) {
    throw FormatError("\"" + std::string(cell) + "\" is not in a correct format");
}

template <class T, std::optional<T> (*read)(std::string_view)>
void Store(const Field& field, std::string_view cell) {
    std::optional<T> value = read(cell);
    if (!value) Reject(cell);
    *field.As<T>() = std::move(*value);
}

/// An enumeration's member is named as in a template.
void StoreMember(const Field& field, std::string_view cell) {
    // The loader handles `FormatError`, so an unknown member's `DataError` is changed into one.
    try {
        field.ReadFrom({DataNode::Scalar(std::string(cell))});
    } catch (const DataError&) {
        Reject(cell);
    }
}

constexpr CellType kInt{"Int32", Store<int, ReadInt>};
constexpr CellType kByte{"Byte", Store<uint8_t, ReadByte>};
constexpr CellType kFloat{"Single", Store<float, TryParseFloat>};
constexpr CellType kDouble{"Double", Store<double, TryParseDouble>};
constexpr CellType kString{"String", Store<std::string, ReadString>};
constexpr CellType kEnumeration{"Enum", StoreMember};

}  // namespace

// `As` gives null for a type the field does not hold, so whatever matches none of the five is
// treated as an enumeration.
const CellType& CellType::Of(const Field& field) {
    if (field.As<int>()) return kInt;
    if (field.As<uint8_t>()) return kByte;
    if (field.As<float>()) return kFloat;
    if (field.As<double>()) return kDouble;
    if (field.As<std::string>()) return kString;
    return kEnumeration;
}

}  // namespace game
