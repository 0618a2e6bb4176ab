/*
 * Takes MP3 files from a source folder and gives each one an audio copy, a chart in two places and
 * a workbook row. `AuthorFolder` finds a free id, then runs `ChartFile` for one file after
 * another; the songs that succeed gather in `songDataStrList`. `WriteRows` then sorts them by note
 * density, saves their rows and removes the sources. A song that fails on the way goes through
 * `Skip`, which takes its output away again but keeps its source, so a later run can try it anew.
 */
#include "devtools/authoring/music_maker_mono.hpp"

#include <algorithm>
#include <array>
#include <climits>

#include "devtools/authoring/workbook.hpp"
#include "devtools/authoring/workbook_row_writer.hpp"
#include "diy/chart/basic_controller.hpp"
#include "diy/chart/diy_notes_writer.hpp"
#include "engine/audio/audio_clip_load.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/settings.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/song_data_manager.hpp"

namespace game {
namespace {

const Setting<std::string> AuthoringFolder{"authoring_folder", ""};

constexpr int kFirstAuthoredId = 11000;
const std::vector<std::string> kSheets{"songdata_en", "songdata_es", "songdata_ru"};

std::string PathOf(const std::string& relative) {
    return (AuthoringFolder.Get().empty() ? DataFolder::Path("authoring") : AbsolutePath(AuthoringFolder.Get())) + "/" +
           relative;
}

std::string TablePath() { return PathOf("songdata.xlsx"); }
std::string MusicTarget(const TempSongData& song) {
    return PathOf("AssetsPackage/Sounds/Songs/" + song.NoteName() + ".mp3");
}

std::array<std::string, 2> NoteTargets(const TempSongData& song) {
    const std::string name = "/Notes/" + song.NoteName() + ".txt";
    return {PathOf("AssetsPackage" + name), PathOf("Resources" + name)};
}

std::vector<std::string> SourceFiles() {
    const std::string folder = PathOf("MusicSource");
    std::vector<std::string> files = ListFiles(folder);
    std::erase_if(files, [&](const std::string& file) {
        // The rebuilt path matches only for a file directly in the folder, so files in folders
        // below it are dropped. The extension is compared as written: ".MP3" does not pass.
        return file != folder + "/" + FileNameOf(file) || !file.ends_with(".mp3");
    });
    return files;
}

void CreateWorkbook() {
    Workbook book = Workbook::WithSheets(kSheets);
    for (const std::string& sheet : kSheets) {
        book.AppendRow(sheet, Split(TempSongData::DescriptionLine(), "\t"));
        book.AppendRow(sheet, Split(TempSongData::FieldNameLine(), "\t"));
    }
    book.Save(TablePath());
}

/// Above every id in the song table and in the workbook, which is created if need be. Nothing if that is unusable.
std::optional<int> NextFreeId() try {
    if (!FileExists(TablePath())) CreateWorkbook();
    const Workbook book = Workbook::Load(TablePath());
    // One below the first id, so that with no higher id anywhere the result is 10999 + 1 = 11000.
    int highest = kFirstAuthoredId - 1;
    for (const std::string& sheet : kSheets) {
        // Text that is not a number, such as the cells of the two heading rows, counts as 0 and
        // cannot win.
        for (const std::string& id : book.FirstColumn(sheet)) highest = std::max(highest, TryParseInt(id).value_or(0));
    }
    for (const SongPtr& song : SongDataManager::Instance().GetAllItem()) highest = std::max(highest, song->SongId);
    // The caller adds the number of songs to the id returned, so a wide margin is kept below the
    // largest int.
    if (highest > INT_MAX / 2) throw std::runtime_error("no song ids are left");
    return highest + 1;
} catch (const std::runtime_error& error) {
    Log::Error(std::string("错误：") + error.what());
    return std::nullopt;
}

bool MoveChartIntoPlace(const TempSongData& song) {
    const std::string written = DataFolder::Path("DIYNotes/" + song.NoteName() + ".txt");
    const auto chart = ReadFile(written);
    // The working copy goes whether or not it could be read, so no stale chart is left under that
    // name.
    RemoveFile(written);
    return chart && std::ranges::all_of(NoteTargets(song),
                                        [&](const std::string& target) { return WriteFileAtomically(target, *chart); });
}

void Skip(const TempSongData& song, const std::string& reason) {
    // The source is left in place; only what was made from it is removed.
    Log::Error("Skipped " + song.sourcePath + ": " + reason);
    RemoveFile(MusicTarget(song));
    for (const std::string& target : NoteTargets(song)) RemoveFile(target);
}

}  // namespace

void MusicMakerMono::InputSongs() {
    if (!Busy()) m_run = Start(AuthorFolder());
}

Routine MusicMakerMono::AuthorFolder() {
    const std::optional<int> startIndex = NextFreeId();
    if (!startIndex) co_return;

    songDataStrList.clear();
    for (const std::string& path : SourceFiles()) {
        // Ids count the songs accepted so far, so a skipped file leaves no gap: starting at 11000,
        // with two songs done and one skipped, the next file gets 11002.
        const auto song = TempSongData::FromFile(path, *startIndex + static_cast<int>(songDataStrList.size()));
        if (!song) {
            Log::Error("Skipped " + path + ": its name is not \"Title by Artist.mp3\"");
            continue;
        }
        RoutineHandle charting = Start(ChartFile(*song));
        // One song at a time, since they share a single `BasicController`, and the next id depends
        // on whether this song was added.
        co_await charting;
    }
    WriteRows(*startIndex);
}

// `song` is taken by value because the routine is suspended between frames and needs a copy of its
// own.
Routine MusicMakerMono::ChartFile(TempSongData song) {
    const auto audio = ReadFile(song.sourcePath);
    if (!audio || !WriteFileAtomically(MusicTarget(song), *audio)) co_return Skip(song, "it cannot be copied");

    const AudioClipLoad load(MusicTarget(song));
    while (!load.Done()) co_await NextFrame{};
    if (!load.Clip()) co_return Skip(song, "it cannot be decoded");

    const auto chart = BasicController::Instance().SetAudioClip(load.Clip());
    while (AwaitsChart(*chart)) co_await NextFrame{};
    if (*chart != ChartState::Written) co_return Skip(song, "it gives no chart");
    DIYNotesWriter::isWriting = true;
    if (!MoveChartIntoPlace(song)) co_return Skip(song, "it gives no chart");

    Log::Info(song.NoteName() + "点文件生成");
    // 240 notes in a clip of length 120 give 240 / 120 * 60 = 120. The count is a static shared
    // between songs, so it is read before the next one is charted.
    song.noteNumPerMinutes = static_cast<int>(DIYNotesWriter::noteNum / load.Clip()->Length() * 60);
    songDataStrList.push_back(song);
}

void MusicMakerMono::WriteRows(int startSortId) {
    // Sort ids thus rise with density, apart from the song ids: if 11000 has 160 notes a minute
    // and 11001 has 120, they get the sort ids 11001 and 11000. Equal densities keep their order.
    std::ranges::stable_sort(songDataStrList, {}, &TempSongData::noteNumPerMinutes);
    size_t saved = 0;
    try {
        for (; saved < songDataStrList.size(); ++saved) {
            const TempSongData& song = songDataStrList[saved];
            WorkbookRowWriter::AddExcelData(TablePath(), kSheets, song.Row(startSortId + static_cast<int>(saved)));
            // The source goes only after its row has been added, so an exception above leaves it
            // in place.
            RemoveFile(song.sourcePath);
        }
        Log::Info("哦了~~");
    } catch (const std::runtime_error&) {
        // `saved` is declared outside the `try` so that this loop can start at the song whose row
        // failed. Earlier songs keep their rows and files.
        for (; saved < songDataStrList.size(); ++saved) Skip(songDataStrList[saved], "its row was not saved");
    }
}

}  // namespace game
