#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "framework/prelude.hpp"

/// The texts that the player reads, from `assets/tables/Languages.txt`.
namespace game::UILocalization {

/// The text in the current language. A key without one is answered with itself, its underscores as blanks.
std::string Name(std::string_view key);

std::string Format(std::string_view key, fmt::format_args datas);

/// The text with its "{0}", "{1}" ... filled in.
std::string Name(std::string_view key, const auto& data, const auto&... more) {
    return Format(key, fmt::make_format_args(data, more...));
}

}  // namespace game::UILocalization
