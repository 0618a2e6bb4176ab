#pragma once

#include <cstdint>

#include "content/manifests/manifest_text.hpp"

namespace game::manifest {

/// Where the index lies, below the built-in folder and below the server's root.
std::string IndexPath();

/// The most lines that a group's published list may have. Every file of the tables' group that is new is fetched
/// during the start-up, and asked for again at each start until it comes: with 100 names that the server lacks, the
/// start-up took 2.0 s here where it takes 0.3, and with 1,000, 7.8 s. The group ships with 22 lines. The songs' group
/// is fetched a file at a time, as a song needs it; a catalogue at its bound of songs lists three files to each.
size_t MostFileLines(std::string_view group);

/// These parse, and log each line that they refuse.
Index ReadIndex(std::string_view text);
/// `refusedCount`, when given, learns how many lines were left out. A published list of more than `mostLines` lines is
/// refused whole, without reading a line of it.
std::optional<FileList> ReadFileList(std::string_view text, Form form, size_t* refusedCount = nullptr,
                                     size_t mostLines = SIZE_MAX);

/// Whether a file of the group can be stored in the cache folder: neither the whole path of its download, made
/// absolute, nor its last part may be longer than the file system takes. Logs a refusal.
bool FitsInCache(std::string_view cacheFolder, std::string_view group, std::string_view name);

/// `IsSafePath` for a file's name, logging a refusal.
bool AcceptName(std::string_view name);

}  // namespace game::manifest
