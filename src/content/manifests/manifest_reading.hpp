#pragma once

#include "content/manifests/manifest_text.hpp"

namespace game::manifest {

/// Where the index lies, below the built-in folder and below the server's root.
std::string IndexPath();

/// These parse, and log each line that they refuse.
Index ReadIndex(std::string_view text);
/// `refusedCount`, when given, learns how many lines were left out. A published list of more than `kMostFileLines`
/// lines is refused whole, without reading a line of it.
std::optional<FileList> ReadFileList(std::string_view text, Form form, size_t* refusedCount = nullptr);

/// Whether a file of the group can be stored in the cache folder: neither the whole path of its download, made
/// absolute, nor its last part may be longer than the file system takes. Logs a refusal.
bool FitsInCache(std::string_view cacheFolder, std::string_view group, std::string_view name);

/// `IsSafePath` for a file's name, logging a refusal.
bool AcceptName(std::string_view name);

}  // namespace game::manifest
