#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The built-in assets, found through an index of the asset folders, so no name can lead outside them.
/// A name is a path below a root, in any case, with or without its extension: "UI/Window/PauseWnd".
namespace engine::Resources {

using Extensions = std::initializer_list<std::string_view>;

/// The folder of data that belongs to this program: ../share/tempotide, seen from the executable.
std::string ShareFolder();

/// Indexes a folder. It is searched before those added earlier. False if there is no such folder.
bool AddRoot(const std::string& folder);

/// Adds the assets that ship with the program. False if they are missing.
bool AddBuiltInRoots();

/// The file's path. With `extensions` (such as ".svg"), only files of those kinds match.
std::optional<std::string> Find(std::string_view name, Extensions extensions = {});

std::optional<std::string> Read(std::string_view name, Extensions extensions = {});

/// The names, with extensions, of the files at any depth below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace engine::Resources
