#pragma once

#include "content/manifests/manifest_text.hpp"

namespace game::manifest {

/// Where the index lies, below the built-in folder and below the server's root.
std::string IndexPath();

/// These parse, and log each line that they refuse.
Index ReadIndex(std::string_view text);
/// `refusedCount`, when given, learns how many lines were left out.
std::optional<FileList> ReadFileList(std::string_view text, Form form, size_t* refusedCount = nullptr);

/// `IsSafePath` for a file's name, logging a refusal.
bool AcceptName(std::string_view name);

}  // namespace game::manifest
