/*
 * Wraps file system calls so that failure comes back as a value instead of an exception. Calls
 * that change the disk report through `Failure`, which logs and answers false, so it can end an
 * `||` chain; the queries keep quiet. Both writers create the folder first and write through a
 * `Descriptor`. Helpers such as `FolderOf` work on the text of a path alone.
 */
#include "engine/storage/file_system.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/descriptor.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default `error` reads `errno` at the call, so no other system call may come between the
// failure and this.
bool Failure(std::string_view action, const std::string& path,
             std::error_code error = {errno, std::generic_category()}) {
    Log::Error(fmt::format("Cannot {} {}: {}", action, path, error.message()));
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    if (!CreateFolders(folder)) return false;

    // The target's own name may already be as long as a name can be.
    const std::string aside = fs::path(folder) / fmt::format(".writing-{}", gettid());
    const Descriptor file(aside, O_WRONLY | O_CREAT | O_TRUNC);
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on an empty or partial file.
    if (file && file.WriteAll(bytes) && fdatasync(file.Number()) == 0 && rename(aside.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Logged before `unlink`, which may change `errno`.
    Failure("write", path);
    unlink(aside.c_str());
    return false;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
    if (!CreateFolders(FolderOf(path))) return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    return (file && file.WriteAll(bytes)) || Failure("write", path);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<uint64_t> FileSize(const std::string& path) {
    std::error_code error;
    const uint64_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

bool CreateFolders(const std::string& path) {
    std::error_code error;
    // A bare file name has an empty folder, which needs no creating.
    if (!path.empty()) fs::create_directories(path, error);
    return !error || Failure("create the folder", path, error);
}

bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT || Failure("remove", path);
}

bool RenameFile(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 || Failure("rename", from);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Kept apart from `error`, so that one dangling link does not end the walk.
        std::error_code brokenLink;
        if (entry->is_regular_file(brokenLink)) paths.push_back(entry->path());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.string();
}

std::string FolderOf(std::string_view path) { return fs::path(path).parent_path(); }
std::string FileNameOf(std::string_view path) { return fs::path(path).filename(); }
std::string StemOf(std::string_view path) { return fs::path(path).stem(); }
std::string ExtensionOf(std::string_view path) { return fs::path(path).extension(); }

bool StaysInsideFolder(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.starts_with('/')) return false;
    // System calls end a path at a zero byte, so they would see another path than the one checked
    // here.
    if (relativePath.find('\0') != std::string_view::npos) return false;
    // Only a whole part counts: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    return std::ranges::count(Split(relativePath, "/"), "..") == 0;
}

}  // namespace engine
