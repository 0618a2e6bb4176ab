#pragma once

#include <map>
#include <optional>

namespace game {

/// The first frame after this one that the map holds.
template <class Value>
std::optional<int> NextFrameIn(const std::map<int, Value>& map, int frame) {
    const auto next = map.upper_bound(frame);
    return next == map.end() ? std::nullopt : std::optional(next->first);
}

/// The last frame that the map holds, up to and with this one.
template <class Value>
std::optional<int> PreviousFrameIn(const std::map<int, Value>& map, int frame) {
    const auto next = map.upper_bound(frame);
    return next == map.begin() ? std::nullopt : std::optional(std::prev(next)->first);
}

template <class Value>
std::optional<Value> ValueAt(const std::map<int, Value>& map, std::optional<int> frame) {
    return frame ? std::optional(map.at(*frame)) : std::nullopt;
}

}  // namespace game
