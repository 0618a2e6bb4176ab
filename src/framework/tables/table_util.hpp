#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.hpp"

/// Cells that hold a list, such as "3|5|7". Empty pieces are kept.
namespace game::TableUtil {

/// A piece that is no integer reads 0.
std::vector<int> IntArray(std::string_view val);
std::vector<std::string> StringArray(std::string_view val);

}  // namespace game::TableUtil
