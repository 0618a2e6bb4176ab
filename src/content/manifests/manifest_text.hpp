#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text form of the index and of the group manifests. It depends on nothing of the game, so the tool that
/// publishes content shares it. See docs/content.md.
namespace game::manifest {

inline constexpr std::string_view kExtension = ".ver.txt";

/// A download grows in a file of its name and this, beside where it will lie.
inline constexpr std::string_view kPartialExtension = ".temp";

/// The longest part of a path that a file system stores, in bytes.
inline constexpr size_t kLongestNamePart = 255;

struct GroupLine {
    std::string name;
    std::string path;
    std::string hash;
    int fileCount = 0;
};

struct Index {
    int version = 0;
    std::vector<GroupLine> groups;

    const GroupLine* Find(std::string_view name) const;
};

struct FileLine {
    std::string name;
    std::string hash;
    int size = 0;

    /// Stored manifests only: the file's state on this device.
    int code = 0;
};

struct FileList {
    int version = 0;
    int fileCount = 0;
    std::vector<FileLine> files;
};

/// The lines that the readers of a manifest count, empty ones left out.
size_t CountLines(std::string_view text);

/// Published manifests are the built-in ones and the server's.
enum class Form { Published, Stored };

/// Lines that are malformed, or whose names are not safe, are left out and added to `refused`.
Index ParseIndex(std::string_view text, std::vector<std::string>& refused);

/// The same. Text without a sound header is no manifest at all.
std::optional<FileList> ParseFileList(std::string_view text, Form form, std::vector<std::string>& refused);

std::string Format(const Index& index);
std::string Format(const FileList& list, Form form);

/// Whether a relative path stays below the folder it is joined to, fits in a line of a manifest, and has no part longer
/// than a file system stores.
bool IsSafePath(std::string_view path);

/// Where a file lies on the server: a path without an extension is in lower case there.
std::string ServerPath(std::string_view path);

}  // namespace game::manifest
