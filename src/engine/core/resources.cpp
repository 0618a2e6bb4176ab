/*
 * Builds an in-memory index of files below the added roots and answers lookups and listings from
 * it. Roots must be added before anything is found, and their order decides which file wins. The
 * disk is walked only while a root is added, so a file created later stays unknown until its root
 * is added again.
 */
#include "engine/core/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/files.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/text.hpp"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string extension;
    std::string path;
};

/// By lower-case name, with and without the extension. The latest root comes first.
std::map<std::string, std::vector<Entry>> index;
const bool kFresh = FreshStart::Add([] { index.clear(); });

void AddFile(const fs::path& path, fs::path name) {
    const Entry entry{name.string(), ToLowerAscii(name.extension().string()), path.string()};
    // "UI/A.SVG" is filed under "ui/a.svg" and "ui/a", while the entry keeps the spelling on disk.
    for (const std::string& key : {entry.name, name.replace_extension().string()}) {
        std::vector<Entry>& entries = index[ToLowerAscii(key)];
        entries.insert(entries.begin(), entry);
    }
}

}  // namespace

std::string ShareFolder() {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tempotide").string();
}

bool AddRoot(const std::string& folder) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root, error)) return false;
    // Sorting makes the index independent of the order in which the disk lists files. Each goes to
    // the front, so of "a.png" and "a.svg" in one root, plain "a" finds the later, "a.svg".
    std::set<fs::path> files;
    for (const auto& file : fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
        if (file.is_regular_file(error)) files.insert(file.path());
    }
    for (const fs::path& file : files) AddFile(file, file.lexically_relative(root));
    return true;
}

// "generated" is added last, so its files hide those of the same name in "assets".
bool AddBuiltInRoots() { return AddRoot(ShareFolder() + "/assets") && AddRoot(ShareFolder() + "/generated"); }

std::optional<std::string> Find(std::string_view name, Extensions extensions) {
    const auto found = index.find(ToLowerAscii(name));
    if (found == index.end()) return std::nullopt;
    for (const Entry& entry : found->second) {
        if (extensions.size() == 0 || std::ranges::count(extensions, entry.extension)) return entry.path;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view name, Extensions extensions) {
    const auto path = Find(name, extensions);
    return path ? ReadFile(*path) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    // The slash keeps "ui" from matching "uikit/a".
    const std::string prefix = folder.empty() ? "" : ToLowerAscii(folder) + "/";
    std::set<std::string> names;
    // Sorted keys with one prefix lie side by side, so the walk ends at the first that lacks it.
    for (auto at = index.lower_bound(prefix); at != index.end() && at->first.starts_with(prefix); ++at) {
        // The set merges the two keys that lead to one file.
        names.insert(at->second.front().name);
    }
    return {names.begin(), names.end()};
}

}  // namespace engine::Resources
