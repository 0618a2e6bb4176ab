#pragma once

#include <optional>
#include <string>

namespace engine {

/// All the bytes of a file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
