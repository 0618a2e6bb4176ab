#pragma once

#include <optional>
#include <string>

#include "framework/prelude.hpp"

namespace game::FileUtility {

/// A relative path is taken under the player's data folder. Nothing if there is no such file.
std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath = false);

/// Replaces the destination. A source that does not exist is no failure, but an empty name is.
bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName);

}  // namespace game::FileUtility
