/*
 * Appends entries as lines of JSON and shortens the file once it passes its limit.
 */
#include "sdk/local/journal.hpp"

#include <cmath>
#include <tuple>

#include "engine/core/wall_clock.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"

namespace sdk {
namespace {

using namespace engine;

void KeepLastLines(const std::string& path, size_t mostBytes) {
    const std::string text = ReadFile(path).value_or("");
    if (text.size() <= mostBytes) return;

    // Starts one byte before the part to keep, so that a line beginning exactly there survives: of
    // 10 bytes with 4 to keep, the search starts at index 5.
    const size_t lineEnd = text.find('\n', text.size() - mostBytes - 1);
    std::ignore = WriteFileAtomically(path, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace

Journal::Journal(std::string_view name) : m_name(std::string(kFolder) + "/" + std::string(name) + ".jsonl") {}

void Journal::Write(std::string_view type, std::string_view name, const Json& members) const {
    Json line{{"time_ms", std::llround(WallClock::Now() * 1000)}, {"type", type}};
    if (!name.empty()) line["name"] = name;
    // Merged last, so a member called "type" or "name" replaces the one set above.
    line.update(members);

    const std::string path = DataFolder::Path(m_name);
    if (!AppendToFile(path, Dump(line) + '\n')) return;

    // A setting below 1 counts as 1. Cutting to half the limit leaves room, so that the next lines
    // do not each rewrite the file.
    const size_t limit = static_cast<size_t>(std::max(JournalKilobytes.Get(), 1)) * 1024;
    if (FileSize(path) > limit) KeepLastLines(path, limit / 2);
}

}  // namespace sdk
