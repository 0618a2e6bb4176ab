#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/prelude.hpp"

/// Numbers as tables, charts and stored texts write them, whatever the locale. Blanks around one are ignored.
namespace game {

class FormatError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Decimal digits with an optional sign.
std::optional<int> TryParseInt(std::string_view text);

/// "." is the decimal point and an exponent is allowed. "," separates thousands, so "1,5" is 15.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// These throw `FormatError`.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "1".
std::string ToText(float value);

}  // namespace game
