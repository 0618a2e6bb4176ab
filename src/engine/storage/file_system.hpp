#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.hpp"

/// None of these throws: what can fail answers false, and logs why.
namespace engine {

/// Writes beside the target and renames, so a reader finds the old file or the new one. Creates missing folders.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Creates the file and its folders when they are missing.
[[nodiscard]] bool AppendToFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<uint64_t> FileSize(const std::string& path);

bool CreateFolders(const std::string& path);

/// True if the file is gone, also if it was never there.
bool RemoveFile(const std::string& path);

/// Replaces `to`.
bool RenameFile(const std::string& from, const std::string& to);

/// The full paths of the files at any depth below a folder, sorted. Empty for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder);

std::string AbsolutePath(const std::string& path);

/// Of "/music/a.b.mp3": "/music", "a.b.mp3", "a.b" and ".mp3".
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);

/// Whether a path from outside is sure to name something below the folder that it is joined to.
bool StaysInsideFolder(std::string_view relativePath);

}  // namespace engine
