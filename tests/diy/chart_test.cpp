/*
 * Checks the way from the onsets of a song to a stored chart. The DiyChart tests call single steps
 * directly with hand-made songs and rows, so their expected tables are exact. The
 * DiyChartController tests hand whole clips to the one BasicController, which answers with a
 * shared state while the work is still going on. Frames then have to be run until that state
 * leaves Writing, after which the state, the stored file and the log tell the outcome. The
 * controller and DIYNotesWriter::isWriting outlive a clip, so the order of clips within a test
 * matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "diy/chart/basic_controller.hpp"
#include "diy/chart/chart_edits.hpp"
#include "diy/chart/chart_generator.hpp"
#include "diy/chart/diy_notes_writer.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/tables/table_parser.hpp"
#include "gameplay/run/run_windows.hpp"
#include "support/audio.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using support::Recording;

/// At this rate a frame is an eighth of a second, so every time is exact.
constexpr int kSampleRate = 8 * kFrameSpacing;

// Builds the result of an analysis by hand, with no audio behind it. Onsets are keyed by frame,
// eight to the second, so 15.625 becomes frame 125. Times must be multiples of an eighth, as the
// cast would cut off anything finer.
DIYSongData SongOf32Seconds(std::initializer_list<double> onsetTimes) {
    DIYSongData song{.length = 32 * 8, .sampleFrames = 32 * kSampleRate, .analyses = {{}}};
    for (const double time : onsetTimes) song.analyses[0].onsets[static_cast<int>(time * 8)] = {};
    return song;
}

/// A source whose first ten choices of a side are all the left one.
RandomSource AlwaysLeft() {
    // The trial has used up its draws by the time it is judged, so a fresh source with the same
    // seed is returned to give those ten again.
    for (uint64_t seed = 0;; ++seed) {
        RandomSource trial(seed);
        int lefts = 0;
        while (lefts < 10 && trial.Range(1, 3) == 1) ++lefts;
        if (lefts == 10) return RandomSource(seed);
    }
}

/// Type, path, start, end, then the three lanes and the row's own code.
std::string Describe(const std::vector<RingData>& chart) {
    // A code that is not in this map makes at() throw, so an unexpected obstacle fails the test
    // instead of being printed as something else.
    const std::map<int, char> signs{{0, '.'},    {1101, 'o'}, {1201, 'R'}, {1301, '#'},
                                    {1401, '*'}, {1501, '>'}, {1601, 'J'}, {1701, 'H'}};
    std::string text;
    for (const RingData& row : chart) {
        text +=
            fmt::format("{} {} {} {} {}{}{} {}{}\n", row.Type, row.Path, row.StartTime, row.EndTime,
                        signs.at(row.Line1), signs.at(row.Line2), signs.at(row.Line3), signs.at(row.Line0), row.Action);
    }
    return text;
}

// Of the 27 onsets only the one at 1.25 s gets no row; the other 26 give one each. Rows that carry
// their time in the Path column have a start of 0. Long items end on a later onset: the ramp of
// 5000 ends at 7000, and the row of 15625 spans the run of eighths up to 16250.
TEST(DiyChart, OnsetsBecomeRoadsLanesAndObstacles) {
    auto random = AlwaysLeft();
    const auto song =
        SongOf32Seconds({1.25, 2,      3,     3.5,    4,  5,      7,     7.5,    8,    8.5, 11, 13.5, 14,  14.5,
                         15.5, 15.625, 15.75, 15.875, 16, 16.125, 16.25, 16.375, 16.5, 23,  30, 31,   31.5});

    EXPECT_EQ(Describe(GenerateChart(song, kSampleRate, random)),
              "3 2000 0 0 ... .\n"
              "1 3000 0 0 ... .\n"
              "1 0 3500 0 .o. .\n"
              "1 0 4000 0 o.# .\n"
              "1 0 5000 7000 ..R .\n"
              "1 0 7000 0 #.o .\n"
              "2 7500 0 0 .o. .\n"
              "1 0 8000 0 *.. .\n"
              "3 8500 0 0 ... .s_changecolor\n"
              "1 0 11000 13500 .J. .\n"
              "1 0 13500 0 #o. .\n"
              "1 0 14000 0 o.. .\n"
              "2 14500 0 0 .o. .\n"
              "3 15500 0 0 ... .\n"
              "1 0 15625 16250 .o. H\n"
              "1 0 15750 0 .*. .\n"
              "1 0 15875 0 .o. .\n"
              "1 0 16000 0 .o. .\n"
              "1 0 16125 0 .o. .\n"
              "1 0 16250 0 .o. .\n"
              "1 0 16375 0 oo. .\n"
              "1 0 16500 23000 J.. .\n"
              "1 0 23000 0 o.. .\n"
              "1 30000 0 0 ... .\n"
              "1 31000 0 0 .*. .\n"
              "2 31500 0 0 ... .\n");
}

// The onset at 1 s comes even earlier than the one at 1.25 s that gets no row above, which leaves
// a single row, and a single row is given up for an empty chart.
TEST(DiyChart, TwoRowsAreTheLeastThatMakeAChart) {
    EXPECT_TRUE(GenerateChart(SongOf32Seconds({1, 10}), kSampleRate, Random()).empty());
    EXPECT_EQ(Describe(GenerateChart(SongOf32Seconds({10, 25}), kSampleRate, Random())),
              "1 0 10000 25000 .*. .\n"
              "2 25000 0 0 ... .\n");
}

TEST(DiyChart, TheSecondColourChangeSpeedsUp) {
    // Rows start with Type 0 and merely fill the places between the four road starts, since the
    // edit goes by position in the chart. They may be erased only after the edit, or the starts
    // would move to 0, 1, 2 and 3. The third start, at index 66, is the one that gets the action
    // and 1501 in its three lanes.
    std::vector<RingData> chart(100);
    for (const int index : {35, 64, 66, 70}) chart[index].Type = RingData::kRoadStart;
    ChartEdits::GenerateChangeColor(chart);
    std::erase_if(chart, [](const RingData& row) { return row.Type == 0; });

    EXPECT_EQ(Describe(chart), "3 0 0 0 ... .\n3 0 0 0 ... .\n3 0 0 0 >>> .s_changecolor\n3 0 0 0 ... .\n");
}

// Columns are parted by tabs and there are eleven of them. The first heading leaves the eleventh
// empty and ends in a tab, the second does neither, and a row ends in a tab after Line0. The empty
// Action still takes its column, hence the two tabs after the volume.
TEST(DiyChart, TheFileHasItsExactLayout) {
    RingData note;
    note.Type = note.Volumn = 1;
    note.StartTime = 12345;
    note.Sound = "1";
    note.Line2 = 1101;
    const std::string folder = support::TemporaryFolder();

    ASSERT_TRUE(DIYNotesWriter::write("a.txt", {&note, 1}, folder));

    EXPECT_EQ(ReadFile(folder + "/a.txt"),
              "类型\t轨道\t开始时间\t结束时间\t音效\t音量\t特殊\t音轨1\t音轨2\t音轨3\t\t\n"
              "Type\tPath\tStartTime\tEndTime\tSound\tVolume\tAction\tLine1\tLine2\tLine3\tLine0\n"
              "1\t0\t12345\t0\t1\t1\t\t0\t1101\t0\t0\t\n");
}

class DiyChartController : public testing::Test {
protected:
    // Returns without running a frame, so the caller can look at the work, or start another clip,
    // while this one is in progress.
    static std::shared_ptr<const ChartState> Begin(const Recording& recording, const std::string& name) {
        return BasicController::Instance().SetAudioClip(
            AudioClip::FromSamples(name, recording.samples, recording.channels, recording.sampleRate));
    }

    static ChartState Chart(const Recording& recording, const std::string& name) {
        const auto state = Begin(recording, name);
        Finish(*state);
        return *state;
    }

    // The state changes while frames run, so it is taken by reference and read anew at each poll.
    // Any end counts, failures included; the caller checks which one it was.
    static void Finish(const ChartState& state) {
        EXPECT_TRUE(support::RunUntil([&] { return state != ChartState::Writing; })) << "the chart was never written";
    }

    // Empty if no chart of that name is stored, which is how the tests tell a removed chart from a
    // kept one.
    static std::optional<std::string> Stored(const std::string& name) {
        return ReadFile(DataFolder::Path("DIYNotes/" + name + ".txt"));
    }

    // Exactly the least length that is accepted, as 29.99 s is refused: 30 * 44100 = 1323000
    // sample frames.
    const Recording m_drums = Recording(30, 44100, 1).AddHitsEvery(1);
};

TEST_F(DiyChartController, AChartIsWrittenOutlivesAClipOfItsNameTooShortAndGoesWithAnyOther) {
    const std::string name = "100% \"песня\" #1";
    // The flag belongs to no clip, so this holds only as long as nothing earlier in the process
    // has lowered it.
    EXPECT_TRUE(DIYNotesWriter::isWriting) << "up until a first chart is written";
    ASSERT_EQ(Chart(m_drums, name), ChartState::Written);
    // Written ends a wait only while the flag is down. Raising it by hand stands for a taker,
    // after which the same state no longer counts as a chart to be had.
    EXPECT_FALSE(AwaitsChart(ChartState::Written));
    DIYNotesWriter::isWriting = true;
    EXPECT_TRUE(AwaitsChart(ChartState::Written)) << "another who waited has taken it";
    const std::string first = Stored(name).value();
    const auto rows = TableParser::ParseValue<RingData>(first);
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_EQ(DIYNotesWriter::noteNum, 28);
    // An analysis frame is 1470 / 44100 s, about 33 ms, so the hit at 2 s is reported one frame
    // later, at 2033. The 28 rows run from there to 29033.
    for (int i = 0; i < 28; ++i) EXPECT_EQ(RingDataManager::GetStartTime(*rows[i]), 2033 + 1000 * i);

    // The length is checked before the stored chart is touched, so the refused clip leaves the
    // file as it was.
    EXPECT_EQ(Chart(Recording(29.99, 44100, 1).AddHitsEvery(1), name), ChartState::TooShort);
    EXPECT_EQ(Stored(name), first);
    // A clip long enough takes the name, and a chart that was another file's is no level for it.
    EXPECT_EQ(Chart(Recording(31, 44100, 1), name), ChartState::TooFewOnsets);
    EXPECT_FALSE(Stored(name));
    // Lowered first, so that finding it up afterwards shows that the new clip raised it and the
    // failed write did not lower it.
    DIYNotesWriter::isWriting = false;
    // With ".txt" the file name has 259 characters, more than the 255 that common file systems
    // allow, so the chart is made but cannot be stored.
    EXPECT_EQ(Chart(m_drums, std::string(255, 'x')), ChartState::WriteFailed);
    EXPECT_TRUE(DIYNotesWriter::isWriting) << "a failed write leaves it up";
    EXPECT_FALSE(AwaitsChart(ChartState::WriteFailed)) << "but the state ends the wait";
}

TEST_F(DiyChartController, ANewerClipEndsAnOlderOneAtAnyStage) {
    // Both clips are handed over before a frame is run, so the second replaces the first at the
    // earliest stage, and the newest replaces the second once an analysis has begun.
    const auto analysing = Begin(m_drums, "analysing");
    const auto aboutToWrite = Begin(m_drums, "about to write");
    {
        const support::LogCapture log;
        ASSERT_TRUE(support::RunUntil([&] { return log.Contains("CLIP Length"); })) << "the analysis never began";
    }
    EXPECT_EQ(Chart(m_drums, "newest"), ChartState::Written);

    EXPECT_EQ(*analysing, ChartState::Superseded);
    EXPECT_EQ(*aboutToWrite, ChartState::Superseded);
    EXPECT_TRUE(Stored("newest"));
    EXPECT_FALSE(Stored("analysing"));
    EXPECT_FALSE(Stored("about to write"));
}

TEST_F(DiyChartController, AClipTooShortIsToldToThePlayerWhoeverAsked) {
    struct Windows final : RunWindows {
        void Toast(const std::string& text) override { toasts.push_back(text); }
        void Close(RunWindow window) override { closed.push_back(window); }
        std::vector<std::string> toasts;
        std::vector<RunWindow> closed;
    };
    auto installed = std::make_unique<Windows>();
    // The reference is taken before ownership moves to RunWindows. The object itself stays where
    // it is, so the reference can be read until other windows are installed.
    const Windows& windows = *installed;
    RunWindows::Install(std::move(installed));
    const support::LogCapture log;

    EXPECT_EQ(Chart(Recording(29.99, 44100, 1).AddHitsEvery(1), "short"), ChartState::TooShort);
    EXPECT_THAT(windows.toasts, testing::ElementsAre(UILocalization::Name("over_30_seconds")));
    EXPECT_THAT(windows.closed, testing::ElementsAre(RunWindow::Loading));
    EXPECT_TRUE(log.Contains("CLIP Length:     29.99"));
    EXPECT_FALSE(log.Contains("NewSong Start"));

    EXPECT_EQ(Chart(m_drums, "long enough"), ChartState::Written);
    // Still the one toast of the short clip: a chart that succeeds adds none.
    EXPECT_EQ(windows.toasts.size(), 1u);
    // Finds the first line that holds the text, or the end of the log. A missing line would thus
    // sort after the others, which is why the later one is also checked to exist.
    const auto at = [&](std::string_view text) {
        return std::ranges::find_if(log.lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_LT(at("1323000      duan     1470"), at("NewSong Start 0ms")) << "the clip's length comes first";
    EXPECT_NE(at("NewSong Start 0ms"), log.lines.end());
    // Takes the recording windows out again for later tests. Only EXPECT checks come before, and
    // these do not leave the test when they fail.
    RunWindows::Install(std::make_unique<RunWindows>());
}

TEST_F(DiyChartController, TheFolderIsMadeAndAnOldChartRemovedBeforeTheAnalysisIsAwaited) {
    std::filesystem::remove_all(DataFolder::Path("DIYNotes"));
    // The order of the two passes matters. In the first the folder is gone and has to be made; in
    // the second the chart that the first one stored is there to be removed.
    for (const std::string& made :
         {"add to path :         " + DataFolder::Path("DIYNotes"), std::string("exist again.txt")}) {
        SCOPED_TRACE(made);
        const support::LogCapture log;
        const auto state = Begin(m_drums, "again");
        // Line numbers in the log; the number of lines if it has none.
        const auto madeAt = [&] { return std::ranges::find(log.lines, made) - log.lines.begin(); };
        const auto waitedAt = [&] {
            return std::ranges::find_if(log.lines,
                                        [](const std::string& line) { return line.starts_with("NewSong"); }) -
                   log.lines.begin();
        };
        // Stops at the first poll that finds the line, while the analysis is still to be awaited,
        // so the checks below see the folder made and the old chart gone with no new one written
        // yet.
        ASSERT_TRUE(support::RunUntil([&] { return madeAt() < std::ssize(log.lines); }));
        EXPECT_TRUE(FolderExists(DataFolder::Path("DIYNotes")));
        EXPECT_FALSE(Stored("again"));
        Finish(*state);
        EXPECT_EQ(*state, ChartState::Written);
        EXPECT_LT(madeAt(), waitedAt());
    }
}

TEST_F(DiyChartController, ACutFileCountsForWhatItHolds) {
    const std::string path = support::TemporaryFolder() + "/cut.flac";
    const std::string bytes = ReadFile(Recording(40, 22050, 1).AddHitsEvery(0.5).Save(path, support::kFlac)).value();
    // Half the bytes of an even 40 s recording hold about 20 s of sound, while the header at the
    // front still speaks of 40. The clip is refused for the 20.
    const auto clip = AudioClip::FromBytes("cut", bytes.substr(0, bytes.size() / 2));

    const auto state = BasicController::Instance().SetAudioClip(clip);
    Finish(*state);
    EXPECT_EQ(*state, ChartState::TooShort);
}

}  // namespace
}  // namespace game
