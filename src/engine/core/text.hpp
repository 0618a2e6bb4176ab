#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EmptyParts { Keep, Drop };

/// Cuts at every one of the separator characters. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyParts empty = EmptyParts::Keep);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Lower-cases all of Unicode, whatever the process's locale.
std::string ToLower(std::string_view utf8);

/// Gives each word a capital and lower-cases the rest of it. A word that is all capitals stays so.
std::string ToTitleCase(std::string_view utf8);

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace engine
