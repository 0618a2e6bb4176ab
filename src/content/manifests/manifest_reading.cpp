/*
 * Puts the game's log and limits around the plain manifest parsers. A parser gathers the lines it
 * refuses, and they are logged here once it is done. A list is measured against its line limit
 * before it is parsed.
 */
#include "content/manifests/manifest_reading.hpp"

#include <climits>
#include <filesystem>

#include "framework/const.hpp"
#include "framework/game_log.hpp"

namespace game::manifest {
namespace {

void LogRefused(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) GameLog::Error("(ver)Refused manifest line: {}", line);
}

}  // namespace

std::string IndexPath() { return fmt::format("{}/{}", Const::RES_BASE, Const::FILE_VERSION); }

Index ReadIndex(std::string_view text) {
    std::vector<std::string> refused;
    Index index = ParseIndex(text, refused);
    LogRefused(refused);
    return index;
}

size_t MostFileLines(std::string_view group) {
    constexpr size_t kMostStartUpLines = 100, kMostSongLines = 10'000;
    return group == Const::RES_GROUP ? kMostStartUpLines : kMostSongLines;
}

std::optional<FileList> ReadFileList(std::string_view text, Form form, size_t* refusedCount, size_t mostLines) {
    // The header counts as a line and blank lines do not: with a limit of 100, a header and 99
    // files pass, one file more is refused. `refusedCount` is not written on this path.
    if (const size_t lines = CountLines(text); lines > mostLines) {
        GameLog::Error("(ver)Refused a list of {} lines, more than {}", lines, mostLines);
        return std::nullopt;
    }
    std::vector<std::string> refused;
    auto list = ParseFileList(text, form, refused);
    LogRefused(refused);
    if (refusedCount) *refusedCount = refused.size();
    return list;
}

bool FitsInCache(std::string_view cacheFolder, std::string_view group, std::string_view name) {
    const std::string partial = fmt::format("{}{}", name, kPartialExtension);
    // The partial name is tested because it is the longer one: a last part of 250 bytes becomes
    // 255 with ".temp" and fits, 251 does not.
    const std::string path = (std::filesystem::absolute(cacheFolder) / group / partial).string();
    // The limit counts the byte that ends the path.
    const bool fits =
        path.size() < PATH_MAX && std::filesystem::path(partial).filename().string().size() <= kLongestNamePart;
    if (!fits) GameLog::Error("(ver)Refused a name too long to store: {}", name);
    return fits;
}

bool AcceptName(std::string_view name) {
    // `IsSafePath` accepts an empty path, so emptiness is tested apart.
    if (!name.empty() && IsSafePath(name)) return true;
    GameLog::Error("(ver)Refused name: {}", name);
    return false;
}

}  // namespace game::manifest
