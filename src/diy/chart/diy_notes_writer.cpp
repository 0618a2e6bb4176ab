/*
 * Builds the whole chart as tab-separated text in memory, then writes it in one step, with
 * `isWriting` telling those who wait when it is on disk.
 */
#include "diy/chart/diy_notes_writer.hpp"

#include <fmt/core.h>

#include "engine/core/fresh_start.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/file_system.hpp"

namespace game::DIYNotesWriter {
namespace {

const bool kFresh = FreshStart::Keep(noteNum, isWriting);

// The cells written below must keep this column order, in which `Line0` comes last.
constexpr const char* kHeader =
    "类型\t轨道\t开始时间\t结束时间\t音效\t音量\t特殊\t音轨1\t音轨2\t音轨3\t\t\n"
    "Type\tPath\tStartTime\tEndTime\tSound\tVolume\tAction\tLine1\tLine2\tLine3\tLine0\n";

}  // namespace

bool write(const std::string& name, std::span<const RingData> noteDatas, const std::string& txtPath) {
    isWriting = true;
    const std::string path = txtPath + "/" + name;
    Log::Info("write to path :         " + path);

    std::string text = kHeader;
    for (const RingData& row : noteDatas) {
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t\n", row.Type, row.Path, row.StartTime,
                            row.EndTime, row.Sound, row.Volumn, row.Action, row.Line1, row.Line2, row.Line3, row.Line0);
    }
    if (!WriteFileAtomically(path, text)) return false;
    // Set before the flag falls, so that the count already belongs to the new chart by then; a
    // failed write keeps the old count.
    noteNum = static_cast<int>(noteDatas.size());
    isWriting = false;
    return true;
}

}  // namespace game::DIYNotesWriter
