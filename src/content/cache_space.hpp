#pragma once

#include <string_view>

namespace game {

/// Whether the disk has room for writing to the cache. If not, logs that in the name of `writer`.
bool HasCacheSpace(std::string_view writer);

}  // namespace game
