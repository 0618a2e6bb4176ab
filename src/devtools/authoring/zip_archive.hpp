#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The names and contents of a zip file's entries, in their order.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// Both throw `std::runtime_error`.
ZipEntries Unzip(std::string_view archive);
std::string Zip(const ZipEntries& entries);

}  // namespace game
