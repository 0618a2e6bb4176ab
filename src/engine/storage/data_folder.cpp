/*
 * Picks the one folder that paths are built on and holds a file lock in it. `Open` creates the
 * folder, takes the lock and only then records the path, which both forms of `Path` read. Until a
 * path is recorded, the first call of `Path` makes a temporary folder and later calls reuse it.
 * `claim`, `openedPath` and `temporary` are the shared state, and a fresh start resets all three.
 */
#include "engine/storage/data_folder.hpp"

#include <fmt/core.h>
#include <sys/file.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/fresh_start.hpp"
#include "engine/storage/descriptor.hpp"
#include "engine/storage/user_folders.hpp"

namespace engine::DataFolder {
namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
public:
    TemporaryFolder() : m_path(fs::temp_directory_path() / "tempotide-XXXXXX") {
        // `mkdtemp` writes the real name over the X's in `m_path` itself.
        if (!mkdtemp(m_path.data())) throw std::runtime_error("Cannot create a temporary folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

std::string openedPath;

/// The system lifts the lock when the process ends, however it ends.
Descriptor claim;

std::optional<TemporaryFolder> temporary;

const bool kFresh = FreshStart::Add([] {
    claim = Descriptor();
    openedPath.clear();
    temporary.reset();
});

[[noreturn]] void FailToWrite(const std::string& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder, reason));
}

}  // namespace

std::string Default() { return UserFolders::Data() + "/tempotide"; }

void Open(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) FailToWrite(folder, error.message());
    if (access(folder.c_str(), W_OK) != 0) FailToWrite(folder, std::strerror(errno));

    // A lock from `flock` belongs to one opening of the file, so our own earlier claim would
    // refuse a second `Open` of the same folder.
    claim = Descriptor();
    Descriptor lock(folder + "/lock", O_RDWR | O_CREAT);
    if (!lock) FailToWrite(folder, std::strerror(errno));
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("The game is already running on the data folder {}", folder));
    }
    claim = std::move(lock);
    // Resolved now, so a later change of the working directory does not move it.
    openedPath = fs::canonical(folder);
}

const std::string& Path() {
    if (!openedPath.empty()) return openedPath;
    if (!temporary) temporary.emplace();
    return temporary->Path();
}

std::string Path(std::string_view relative) { return fmt::format("{}/{}", Path(), relative); }

}  // namespace engine::DataFolder
