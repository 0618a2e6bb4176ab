#include "content/manifests/manifest_reading.hpp"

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

std::optional<FileList> ReadFileList(std::string_view text, Form form, size_t* refusedCount) {
    std::vector<std::string> refused;
    auto list = ParseFileList(text, form, refused);
    LogRefused(refused);
    if (refusedCount) *refusedCount = refused.size();
    return list;
}

bool AcceptName(std::string_view name) {
    if (!name.empty() && IsSafePath(name)) return true;
    GameLog::Error("(ver)Refused name: {}", name);
    return false;
}

}  // namespace game::manifest
