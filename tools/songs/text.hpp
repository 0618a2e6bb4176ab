/*
 * Small helpers for text and for errors: Fail throws a formatted message, and Lookup uses it for
 * names that a map lacks.
 */
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace songs {

enum class Empties { Keep, Drop };

// Cuts at any one character of `separators`. "a||b" cut at "|" gives "a" and "b", or "a", "" and
// "b" with Keep.
inline std::vector<std::string> Split(std::string_view text, std::string_view separators,
                                      Empties empties = Empties::Drop) {
    std::vector<std::string> pieces;
    // The "<=" lets Keep return the empty piece after a trailing separator, and one empty piece
    // for an empty text.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empties == Empties::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// The value that a map holds for a name from a score; `what` tells its author what was not found.
template <class Map>
const typename Map::mapped_type& Lookup(const Map& map, const typename Map::key_type& name, std::string_view what) {
    const auto found = map.find(name);
    if (found == map.end()) Fail("there is no {} '{}'", what, name);
    return found->second;
}

}  // namespace songs
