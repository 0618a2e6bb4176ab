/*
 * Turns manifest text into records and back. Text is cut into lines, and each line is either read
 * whole into a record or handed back untouched in `refused`, so one bad line does not spoil the
 * rest. Names and paths pass `IsSafePath` while parsing, which keeps separators and line breaks
 * out of what `Format` later writes from those records.
 */
#include "content/manifests/manifest_text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/text.hpp"

namespace game::manifest {
namespace {

using engine::Split;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kVersionLabel = "Ver:";
constexpr std::string_view kCountLabel = "|FileCount:";

std::vector<std::string_view> Lines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return Split(text, "\r\n", engine::EmptyParts::Drop);
}

std::optional<int> ParseNumber(std::string_view text) {
    text = engine::Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number from 0 to the largest int: "12x", "-1" and "3000000000"
    // are refused, while " 12 " passes because of the trim above.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

bool IsSafeName(std::string_view name) { return !name.empty() && IsSafePath(name); }

std::optional<GroupLine> ParseGroupLine(std::string_view line) {
    const auto fields = Split(line, "|");
    // The path may be empty, for a group right below the root, but the name may not. Fields after
    // the fourth are ignored.
    if (fields.size() < 4 || !IsSafeName(fields[0]) || !IsSafePath(fields[1])) return std::nullopt;
    const auto count = ParseNumber(fields[3]);
    if (!count) return std::nullopt;
    return GroupLine{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *count};
}

std::optional<FileLine> ParseFileLine(std::string_view line, Form form) {
    const bool stored = form == Form::Stored;
    // Published lines may part their fields with "|" or "@". Stored ones use "|" alone, so a name
    // with "@" in it survives being stored and read.
    const auto fields = Split(line, stored ? "|" : "|@");
    if (fields.size() < (stored ? 4u : 3u) || !IsSafeName(fields[0])) return std::nullopt;
    const auto size = ParseNumber(fields[2]);
    // A published line has no code, and the 0 here keeps it from being refused for the lack of
    // one.
    const auto code = stored ? ParseNumber(fields[3]) : 0;
    if (!size || !code) return std::nullopt;
    return FileLine{std::string(fields[0]), std::string(fields[1]), *size, *code};
}

bool ParseHeader(std::string_view line, FileList& list) {
    // The caller must have seen the label at the start of the line. "Ver:7|FileCount:2" then gives
    // version 7 and count 2.
    line.remove_prefix(kVersionLabel.size());
    const size_t label = line.find(kCountLabel);
    if (label == std::string_view::npos) return false;
    const auto version = ParseNumber(line.substr(0, label));
    const auto count = ParseNumber(line.substr(label + kCountLabel.size()));
    if (!version || !count) return false;
    // Written only once both numbers have been read, so a broken header leaves the values of an
    // earlier sound one alone.
    list.version = *version;
    list.fileCount = *count;
    return true;
}

}  // namespace

const GroupLine* Index::Find(std::string_view name) const {
    // Searching from the back lets the last of several lines with the same name win. The pointer
    // holds only until `groups` changes.
    const auto latest = std::ranges::find(groups.rbegin(), groups.rend(), name, &GroupLine::name);
    return latest == groups.rend() ? nullptr : &*latest;
}

Index ParseIndex(std::string_view text, std::vector<std::string>& refused) {
    Index index;
    for (const std::string_view line : Lines(text)) {
        const bool isVersion = line.starts_with(kVersionLabel);
        // A line that starts with the version label is never tried as a group, so a broken version
        // line ends up in `refused` and `version` keeps its value.
        if (const auto version = isVersion ? ParseNumber(line.substr(kVersionLabel.size())) : std::nullopt) {
            index.version = *version;
        } else if (auto group = isVersion ? std::nullopt : ParseGroupLine(line)) {
            index.groups.push_back(std::move(*group));
        } else {
            refused.emplace_back(line);
        }
    }
    return index;
}

std::optional<FileList> ParseFileList(std::string_view text, Form form, std::vector<std::string>& refused) {
    FileList list;
    bool hasHeader = false;
    for (const std::string_view line : Lines(text)) {
        const bool isHeader = line.starts_with(kVersionLabel);
        if (isHeader && ParseHeader(line, list)) {
            hasHeader = true;
        } else if (auto file = isHeader ? std::nullopt : ParseFileLine(line, form)) {
            list.files.push_back(std::move(*file));
        } else {
            refused.emplace_back(line);
        }
    }
    // The header may stand on any line. Without one the files already read are dropped, but
    // `refused` stays filled for the caller.
    if (!hasHeader) return std::nullopt;
    return list;
}

std::string Format(const Index& index) {
    std::string text = fmt::format("{}{}\n", kVersionLabel, index.version);
    for (const GroupLine& group : index.groups) {
        text += fmt::format("{}|{}|{}|{}\n", group.name, group.path, group.hash, group.fileCount);
    }
    return text;
}

std::string Format(const FileList& list, Form form) {
    std::string text = fmt::format("{}{}{}{}\n", kVersionLabel, list.version, kCountLabel, list.fileCount);
    for (const FileLine& file : list.files) {
        text += fmt::format("{}|{}|{}", file.name, file.hash, file.size);
        text += form == Form::Stored ? fmt::format("|{}\n", file.code) : "\n";
    }
    return text;
}

size_t CountLines(std::string_view text) { return Lines(text).size(); }

bool IsSafePath(std::string_view path) {
    // The unsigned type matters: where char is signed, the bytes of UTF-8 letters would be
    // negative and count as control characters.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\x7F' || c == '|'; };
    if (path.starts_with('/') || path.starts_with('\\') || std::ranges::any_of(path, forbidden)) return false;
    const auto parts = Split(path, "/\\");
    // Only a whole part of ".." climbs out of the folder: "a/../b" is refused and "a..b" is not.
    const auto unstorable = [](std::string_view part) { return part == ".." || part.size() > kLongestNamePart; };
    return std::ranges::none_of(parts, unstorable);
}

std::string ServerPath(std::string_view path) {
    // The last dot or slash decides. "Songs/A.b/Chart" ends its search at a slash and becomes
    // "songs/a.b/chart", "Songs/Chart.txt" stays as it is, and a dot at the very end makes no
    // extension.
    const size_t mark = path.find_last_of("./");
    const bool hasExtension = mark != std::string_view::npos && path[mark] == '.' && mark + 1 < path.size();
    return hasExtension ? std::string(path) : engine::ToLower(path);
}

}  // namespace game::manifest
