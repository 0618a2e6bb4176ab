/*
 * Recordings made on the spot go through the authoring tool, and what it leaves in its folder is
 * checked: workbook rows, chart files, and the sources it did not take. Rows are read back by
 * converting the sheet with xlsx2csv and parsing the result as a game table, so a row counts only
 * if an outside program can read it. The last tests drive the row writer and the difficulty rule
 * directly, without the tool.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "devtools/authoring/music_maker_mono.hpp"
#include "devtools/authoring/workbook.hpp"
#include "devtools/authoring/workbook_row_writer.hpp"
#include "diy/chart/diy_notes_writer.hpp"
#include "engine/core/resources.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/settings.hpp"
#include "framework/tables/song_data.hpp"
#include "support/audio.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

using namespace support;
using namespace testing;

/// As an outside reader sees it.
std::string ExportSheet(const std::string& workbook, const std::string& sheet) {
    const std::string exported = TemporaryFolder() + "/sheet.txt";
    EXPECT_EQ(std::system(("xlsx2csv -d tab -n " + sheet + " '" + workbook + "' '" + exported + "'").c_str()), 0);
    return ReadFile(exported).value_or("");
}

class DevtoolsAuthoring : public Test {
protected:
    void SetUp() override {
        UseBuiltInTables();
        Settings::Set("authoring_folder", folder);
        CreateFolders(sources);
    }

    // The hit interval decides the difficulty the tests expect: a hit every second is 60 notes a
    // minute and gives 2, one every 0.3 s is 200 and gives 4.
    void AddSource(const std::string& name, double hitInterval, double seconds = 32) {
        Recording(seconds, 44100, 1).AddHitsEvery(hitInterval).Save(sources + name, kMp3);
    }

    // Asks for the same work twice in a row; the tests expect each song once, so the second call
    // must add nothing. A failed ASSERT here ends this helper, not the test that called it.
    static void RunTool() {
        MusicMakerMono::Instance().InputSongs();
        MusicMakerMono::Instance().InputSongs();
        ASSERT_TRUE(RunUntil([] { return !MusicMakerMono::Instance().Busy(); }, 120));
    }

    std::vector<std::string> Names(const std::string& subfolder) const {
        std::vector<std::string> names;
        for (const std::string& path : ListFiles(folder + "/" + subfolder)) names.push_back(FileNameOf(path));
        return names;
    }

    /// Id, sort id, title, artist and difficulty of each row.
    std::vector<std::string> Songs(const std::string& sheet) const {
        std::vector<std::string> songs;
        for (const SongPtr& song : TableParser::ParseValue<SongData>(ExportSheet(workbook, sheet))) {
            songs.push_back(
                fmt::format("{} {} {}/{} {}", song->SongId, song->SortId, song->Name, song->Author, song->Hard));
        }
        return songs;
    }

    const std::string folder = TemporaryFolder();
    const std::string sources = folder + "/MusicSource/";
    const std::string workbook = folder + "/songdata.xlsx";
};

TEST_F(DevtoolsAuthoring, GoodFilesBecomeRowsAndBadOnesStayAndTakeNoId) {
    ASSERT_TRUE(WriteFileAtomically(sources + "a broken by nobody.mp3", "not audio"));
    AddSource("a short by nobody.mp3", 0.5, 5);
    AddSource("fast-LANE by salt--sand Artlist.mp3", 0.3);
    AddSource("no artist.mp3", 0.5, 1);
    AddSource("slow <tide> by émile.mp3", 1);
    AddSource("tab\tbed by nobody.mp3", 0.5, 1);
    DIYNotesWriter::isWriting = false;
    RunTool();

    for (const char* sheet : {"songdata_en", "songdata_es", "songdata_ru"}) {
        // Ids follow the order of the file names, so fast takes 11000 and slow 11001, with no
        // number spent on the refused files. Sort ids put the easier song first, which turns the
        // rows round.
        EXPECT_THAT(Songs(sheet), ElementsAre("11001 11000 Slow <Tide>/Émile 2", "11000 11001 Fast LANE/Salt&Sand 4"));
    }
    EXPECT_THAT(Names("MusicSource"), ElementsAre("a broken by nobody.mp3", "a short by nobody.mp3", "no artist.mp3",
                                                  "tab\tbed by nobody.mp3"));
    EXPECT_THAT(Names("AssetsPackage"),
                ElementsAre("11000_fast_LANE_BY_salt__sand.txt", "11001_slow <tide>_BY_émile.txt",
                            "11000_fast_LANE_BY_salt__sand.mp3", "11001_slow <tide>_BY_émile.mp3"));
    EXPECT_THAT(Names("Resources"), SizeIs(2));
    EXPECT_TRUE(DIYNotesWriter::isWriting) << "each chart that was written has been taken";
}

TEST_F(DevtoolsAuthoring, ALaterRunGoesOnAboveTheHighestId) {
    AddSource("one by me.mp3", 1);
    RunTool();
    // The id 11040 goes into one sheet, while songdata_en still ends at 11000. The next song gets
    // 11041 there too, so the highest id has to be looked for beyond a single sheet.
    WorkbookRowWriter::AddExcelData(workbook, {"songdata_ru"}, "11040");
    AddSource("two by me.mp3", 1);
    RunTool();
    EXPECT_THAT(Songs("songdata_en"), ElementsAre("11000 11000 One/Me 2", "11041 11041 Two/Me 2"));
}

TEST_F(DevtoolsAuthoring, ADamagedWorkbookIsLeftAloneAndCostsNoSource) {
    // Starts like a zip archive but cannot be read as one. It must not be replaced by a fresh
    // workbook, and the source has to stay for a later run.
    ASSERT_TRUE(WriteFileAtomically(workbook, "PK nonsense"));
    AddSource("one by me.mp3", 1, 1);
    const LogCapture log;
    RunTool();
    EXPECT_TRUE(log.Contains("错误："));
    EXPECT_EQ(ReadFile(workbook), "PK nonsense");
    EXPECT_THAT(Names("MusicSource"), SizeIs(1));
}

TEST(DevtoolsWorkbook, KeepsWhatAnotherProgramWroteAndFillsFormattedBlankRows) {
    const std::string path = TemporaryFolder() + "/book.xlsx";
    Workbook::WithSheets({"songs", "notes"}).Save(path);
    ZipEntries parts = Unzip(*ReadFile(path));
    for (auto& [name, xml] : parts) {
        // Row 1 holds a value, row 2 has a height and a styled cell but no value, and row 9 is
        // empty. The new row belongs in row 2, the first without values, rather than after row 9.
        xml = ReplaceAll(
            xml, "<sheetData/>",
            R"(<sheetData><row r="1"><c r="A1"><v>7</v></c></row><row r="2" ht="40"><c r="B2" s="0"/></row><row r="9"/></sheetData>)");
    }
    parts.emplace_back("custom/extra.bin", "kept");
    ASSERT_TRUE(WriteFileAtomically(path, Zip(parts)));

    WorkbookRowWriter::AddExcelData(path, {"songs"}, "a\tb\tc");
    WorkbookRowWriter::AddExcelData(path, {"songs"}, "gone");
    WorkbookRowWriter::DeleteLastExcelData(path, {"songs"});
    // One missing sheet must stop the whole call: "songs" exists, yet "never" must not show up in
    // the export below.
    EXPECT_THROW(WorkbookRowWriter::AddExcelData(path, {"songs", "missing"}, "never"), std::runtime_error);

    EXPECT_THAT(ExportSheet(path, "songs"), MatchesRegex("7\t*\r?\na\tb\tc[[:space:]]*"));
    const ZipEntries after = Unzip(*ReadFile(path));
    EXPECT_THAT(after.front().second, AllOf(HasSubstr("ht=\"40\""), HasSubstr("r=\"B2\" s=\"0\"")));
    EXPECT_EQ(after[1], parts[1]);
    EXPECT_EQ(after.back(), parts.back());
}

TEST(DevtoolsSongRow, DifficultyRisesAbove134And150NotesAMinute) {
    // Values on both sides of each limit: 134 and 150 still belong to the lower step.
    for (const auto& [notes, difficulty] : {std::pair(134, 2), {135, 3}, {150, 3}, {151, 4}}) {
        EXPECT_EQ(TempSongData{.noteNumPerMinutes = notes}.Difficulty(), difficulty);
    }
}

}  // namespace
}  // namespace game
