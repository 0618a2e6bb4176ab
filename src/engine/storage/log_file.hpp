#pragma once

#include <cstddef>
#include <string>

namespace engine::LogFile {

inline constexpr size_t kDefaultCapBytes = 4 << 20;

/// Copies the log to a file from now on. The last run's file, and this one whenever it reaches the cap, moves to
/// `path` + ".old". Throws `std::runtime_error` if the file cannot be created.
void Open(const std::string& path, size_t capBytes = kDefaultCapBytes);

}  // namespace engine::LogFile
