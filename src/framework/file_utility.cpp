/*
 * Reads whole files and renames them, taking a missing file as an ordinary outcome.
 */
#include "framework/file_utility.hpp"

#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"

namespace game::FileUtility {

std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath) {
    const std::string path = isAbsolutePath ? filePath : DataFolder::Path(filePath);
    return FileExists(path) ? ReadFile(path) : std::nullopt;
}

bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName) {
    if (sourceFileName.empty()) return false;
    // With no source the destination stays as it was, so true does not prove that the destination
    // exists.
    return !FileExists(sourceFileName) || RenameFile(sourceFileName, destFileName);
}

}  // namespace game::FileUtility
