#pragma once

#include <compare>

namespace engine {

/// What has the greater key is drawn later, on top.
struct SortKey {
    int layer = 0;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

}  // namespace engine
