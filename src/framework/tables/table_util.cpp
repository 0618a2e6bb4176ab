/*
 * Splits list cells at "|" and keeps each piece's position, so "3||x" reads as the integers 3, 0,
 * 0 and not as a shorter list.
 */
#include "framework/tables/table_util.hpp"

#include "engine/core/text.hpp"
#include "framework/numbers.hpp"

namespace game::TableUtil {

std::vector<int> IntArray(std::string_view val) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(val, "|")) numbers.push_back(TryParseInt(piece).value_or(0));
    return numbers;
}

std::vector<std::string> StringArray(std::string_view val) {
    const auto pieces = Split(val, "|");
    return {pieces.begin(), pieces.end()};
}

}  // namespace game::TableUtil
