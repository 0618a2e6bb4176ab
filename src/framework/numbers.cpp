/*
 * Reads numbers strictly: blanks are trimmed, thousands commas are taken out of decimals, and what
 * remains must be one complete number. The Try functions answer anything else with nullopt, and
 * the throwing ones are built on them.
 */
#include "framework/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/text.hpp"

namespace game {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// `from_chars` takes no plus sign, and takes "inf" and "nan", which no table means.
template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    const bool hasSign = text.starts_with('+') || text.starts_with('-');
    const std::string_view magnitude = text.substr(hasSign);
    // A digit or a point must follow the sign, which also refuses "+-5".
    if (magnitude.empty() || !(IsDigit(magnitude.front()) || magnitude.front() == '.')) return std::nullopt;
    if (text.front() == '+') text = magnitude;

    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Values out of range are refused here, as is text left over, such as the "px" of "12px".
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> ReadDecimal(std::string_view text) {
    text = Trim(text);
    const size_t comma = text.find(',');
    if (comma == text.npos) return ReadWhole<Number>(text);

    // The first comma must follow a digit, so ",5" is refused.
    if (comma == 0 || !IsDigit(text[comma - 1])) return std::nullopt;
    // Commas are dropped only before the point or exponent: "1,234.5" becomes "1234.5", while
    // "1.2,3" keeps its comma and is refused.
    const size_t wholeLength = std::min(text.find_first_of(".eE"), text.size());
    return ReadWhole<Number>(ReplaceAll(text.substr(0, wholeLength), ",", "").append(text.substr(wholeLength)));
}

template <class Number>
Number Require(std::optional<Number> number, std::string_view text) {
    if (!number) throw FormatError(fmt::format("\"{}\" is not a number of the right form", text));
    return *number;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return ReadWhole<int>(Trim(text)); }
std::optional<float> TryParseFloat(std::string_view text) { return ReadDecimal<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ReadDecimal<double>(text); }

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text); }

std::string ToText(float value) { return fmt::format("{}", value); }

}  // namespace game
