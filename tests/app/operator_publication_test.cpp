#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/text.hpp"
#include "support/content_server.hpp"
#include "support/publication.hpp"

// A server publishes what an operator could mean, in forms that the table format allows: rows trimmed of their empty
// cells, notes beside them, values that the game gives a meaning or never reads, a channel's own tables. A player
// starts the game twice on one data folder: each file is taken at the first start and never asked for again, and its
// change is seen in the game, while the visit of the tests of a broken publication still holds.

namespace game {
namespace {

using support::ContentServer;
using support::kGroup;
using support::ShippedText;
using testing::HasSubstr;
using testing::Not;

std::string TablePath(const std::string& table) { return std::string(kGroup) + "/tables/" + table + ".txt"; }

/// The shipped table with `change` made to each of its lines, the line of names first, then the rows from 0.
std::string Edited(const std::string& table,
                   const std::function<std::string(std::string line, std::ptrdiff_t row)>& change) {
    const std::string text = ShippedText(table);
    std::string edited;
    std::ptrdiff_t row = -2;
    for (const std::string_view line : engine::Split(text, "\n", engine::EmptyParts::Drop))
        edited += (row >= -1 ? change(std::string(line), row) : std::string(line)) + "\n", ++row;
    return edited;
}

/// The first row with its cell `column` replaced.
std::string WithCell(const std::string& text, size_t column, const std::string& now) {
    std::vector<std::string> lines;
    for (const std::string_view line : engine::Split(text, "\n", engine::EmptyParts::Drop)) lines.emplace_back(line);
    std::vector<std::string> cells;
    for (const std::string_view cell : engine::Split(lines.at(2), "\t")) cells.emplace_back(cell);
    cells.at(column) = now;
    lines[2].clear();
    for (size_t cell = 0; cell < cells.size(); ++cell) lines[2] += (cell ? "\t" : "") + cells[cell];
    std::string edited;
    for (const std::string& line : lines) edited += line + "\n";
    return edited;
}

constexpr char kRenamed[] = "First Splash (Sunrise Mix)";

/// Two columns added at the end, filled in the first song's row alone: every other row is as an editor saves it,
/// without their empty cells. The first song renamed, a note typed beyond the names of the second, which also has a
/// tag that shows none.
std::string SongsAsAnEditorSavesThem() {
    const std::string songs = Edited("songdata", [](std::string line, std::ptrdiff_t row) {
        if (row == -1) return line + "\tRunSpeed\tMVUrl";
        if (row == 0) return engine::ReplaceAll(line, "First Splash", kRenamed) + "\t500\thttps://example.org/mv";
        if (row == 1) return line + "\t\t\tcheck the chorus";
        return line;
    });
    return engine::ReplaceAll(songs, "\tUncle Driftwood\t0\t", "\tUncle Driftwood\t3\t");
}

/// Shows the song list with the renamed first song on its card, and closes it.
const std::string kTheRenamedSongOnItsCard = std::string("tap PrepareWnd/SonglistBtn\n") +
                                             "until \"SongListWnd/NormalSongCard[text=" + kRenamed +
                                             "]\"\ntap SongListWnd/CloseButton\ngone SongListWnd\n";

/// A channel that every player joins, as the shipped one is drawn, whose players read these tables in place of
/// others.
std::string ChannelRenaming(const std::string& pairs) {
    return "Id\tName\tWeight\tReturning\tTables\tResources\nId\tName\tPercent\tPercentOldUser\ttable\tparam\n"
           "1\tstandard\t1\t1\t" +
           pairs + "\t\n";
}

struct OperatorCase {
    std::string name;
    ContentServer::Files files;
    /// In the pre-run window of each start, before the visit.
    std::string before;
    /// At the results of each start, after the visit.
    std::string after;
    /// In the log of the first start: which table the game read for it.
    std::string logged;
};

void PrintTo(const OperatorCase& tried, std::ostream* out) { *out << tried.name; }

std::vector<OperatorCase> OperatorCases() {
    const std::string road = ShippedText("road");
    return {
        {"SongsTrimmedAndNoted",
         {{TablePath("songdata"), SongsAsAnEditorSavesThem()}},
         kTheRenamedSongOnItsCard,
         "",
         ""},
        // A start after the visit, which has shown the song list, finds the Songs button without its red point.
        {"HotSongsOfTheirKeyAlone",
         {{TablePath("HotSongData"), "Songs that would be hot\nSongId\n1\n3\n4\n"}},
         "",
         "restart\nuntil PrepareWnd 60\ngone StartUpWnd\nexpect pref SongListRedPoint 0\n"
         "gone PrepareWnd/SonglistBtn/RedPoint 0.1\n",
         ""},
        {"ValuesOfAMeaningOrThatNothingReads",
         {{TablePath("model"), WithCell(ShippedText("model"), 2, "-1")},
          {TablePath("RewardData"), WithCell(WithCell(ShippedText("RewardData"), 5, "-2"), 6, "5000")},
          {TablePath("ActorCloth"), WithCell(ShippedText("ActorCloth"), 2, "ClothBeach,Hat")},
          {TablePath("ActorHairColor"), WithCell(ShippedText("ActorHairColor"), 1, "sea")},
          {TablePath("ActorData"), WithCell(ShippedText("ActorData"), 9, "2")}},
         "",
         "",
         ""},
        {"ARegionTwiceOfWhichTheLaterServes",
         {{TablePath("config"), ShippedText("config") + "English\t3|3|3|3|3|3|3\t3|2|1\n"}},
         "",
         "",
         ""},
        {"AChannelsRoad",
         {{TablePath("Channel"), ChannelRenaming("road;road_b")},
          {TablePath("road_b"), engine::ReplaceAll(road, "\tlinked_lanes\t", "\tchannel_lanes\t")}},
         "",
         "",
         "name:road_b"},
        // Each diamond is worth so many points that the run's earn only the least reward.
        {"AChannelsSettingsOfWhatTheyChange",
         {{TablePath("Channel"), ChannelRenaming("Global;Global_b")},
          {TablePath("Global_b"), "Settings of the channel\nid\tname\tvalue\n1\tDiamondRate\t10000\n"}},
         "",
         "expect text SettlementWnd/DiamondTxt 50\n",
         "name:Global_b"},
    };
}

class AppOperatorPublication : public testing::TestWithParam<OperatorCase> {};

TEST_P(AppOperatorPublication, IsTakenAtTheFirstStartAndSeenInTheGame) {
    const OperatorCase& sane = GetParam();
    ContentServer server;
    server.Publish(2, sane.files);
    std::vector<std::string> firstStart = support::kOwned;
    firstStart.push_back("--verbose");
    support::PlayTwoStarts(server, support::Visit(sane.before) + sane.after, firstStart,
                           [&](size_t start, const support::GameExit& game) {
                               for (const auto& [path, text] : sane.files)
                                   EXPECT_EQ(server.RangesAsked(path).size(), 1u) << path << " at start " << start;
                               if (start > 1) return;
                               EXPECT_THAT(game.output, Not(HasSubstr("is of no use")));
                               EXPECT_THAT(game.output, Not(HasSubstr("GetGlobalData null")));
                               if (!sane.logged.empty()) {
                                   EXPECT_THAT(game.output, HasSubstr(sane.logged));
                               }
                           });
}

INSTANTIATE_TEST_SUITE_P(Forms, AppOperatorPublication, testing::ValuesIn(OperatorCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
