#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/prelude.hpp"
#include "support/content_server.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

/// An asset folder that holds the built-in song table with one cell of the first song changed.
std::string AssetsWhoseFirstSong(const std::string& column, const std::string& value) {
    std::string songs = *Resources::Read("Tables/songdata.txt");
    const size_t namesAt = songs.find('\n') + 1;
    const std::string_view names(songs.data() + namesAt, songs.find('\n', namesAt) - namesAt);
    const auto cells = Split(names, "\t");
    const auto column_ = std::ranges::find(cells, column);
    EXPECT_NE(column_, cells.end()) << column;

    size_t cell = songs.find("\n1\t") + 1;
    for (auto skipped = cells.begin(); skipped != column_; ++skipped) cell = songs.find('\t', cell) + 1;
    const size_t end = songs.find_first_of("\t\n", cell);
    const std::string assets = support::TemporaryFolder();
    EXPECT_TRUE(WriteFileAtomically(assets + "/Tables/songdata.txt", songs.replace(cell, end - cell, value)));
    return assets;
}

/// A chart of these rows, each filled out with empty cells to the width of the names: a chart from the server must be
/// laid out whole.
std::string Chart(const std::string& rows) {
    constexpr size_t kWidth = 5;
    std::string chart = "Milliseconds\tRoad\tEdge\tMiddle\tSound\nStartTime\tType\tStartEnd\tLine2\tSound\n";
    for (const std::string_view row : engine::Split(rows, "\n", engine::EmptyParts::Drop)) {
        const size_t cells = engine::Split(row, "\t").size();
        chart += std::string(row) + std::string(kWidth - std::min(cells, kWidth), '\t') + "\n";
    }
    return chart;
}

std::string Junk() {
    std::mt19937 random(23);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

constexpr char kErrorPage[] =
    "<!DOCTYPE html>\n<html>\n<head><title>502 Bad Gateway</title></head>\n<body>\n"
    "<h1>Bad Gateway</h1>\n</body>\n</html>\n";

enum class Start { Later, First };

/// Plays the whole game in processes of its own, as a player would, and answers whether every step held and no engine
/// fault was logged. What went wrong is in the test's output.
testing::AssertionResult Plays(const std::string& script, const std::string& assets, const std::string& server,
                               Start start = Start::Later) {
    const std::string folder = support::TemporaryFolder();
    EXPECT_TRUE(WriteFileAtomically(folder + "/steps.play", script));
    const std::string command = fmt::format(
        "'{0}/../../bin/playtest' --data-dir '{1}/data' --assets '{2}' {4} "
        "--out '{1}' --set content_server={3} '{1}/steps.play' > '{1}/output.txt' 2>&1",
        Resources::ShareFolder(), folder, assets, server, start == Start::First ? "" : "--pref my_is_first_start=0");
    if (std::system(command.c_str()) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ReadFile(folder + "/output.txt").value_or("(no output)");
}

/// The first song is loaded at start-up, and fails; the player, left in the song list, asks for it again. A line of the
/// toast reads as gone while it fades, so the second is awaited only once the first is surely over.
constexpr char kTwoLoadsInEachOfTwoStarts[] = R"(
until SongListWnd
until "HintBoxWnd/Content[text=This song can't be loaded right now.]" 5
gone "HintBoxWnd/Content[text=This song can't be loaded right now.]"
wait 5
tap "SongListWnd/NormalSongCard[text=First Splash]/playBtn"
until "HintBoxWnd/Content[text=This song can't be loaded right now.]" 5
until SongListWnd
gone DownloadWnd
restart
until SongListWnd
until "HintBoxWnd/Content[text=This song can't be loaded right now.]" 5
)";

TEST(AppSongLoadFailures, ADamagedChartOrSoundFailsBackToTheListAndIsAskedForOnceAStart) {
    constexpr char kChart[] = "resources/notes/remote.txt";
    constexpr char kSound[] = "resources/sounds/remote_tune";
    const struct {
        const char* what;
        const char* column;
        const char* value;
        const char* path;
        std::string bytes;
    } cases[] = {
        {"rows out of time order", "Note", "remote", kChart,
         Chart("0\t1\tstart\n2000\t1\t\t1001\n1000\t1\t\t1001\n3000\t1\tend\n")},
        {"a negative time", "Note", "remote", kChart, Chart("-500\t1\tstart\n1000\t1\t\t1001\n2000\t1\tend\n")},
        {"an unknown road kind", "Note", "remote", kChart, Chart("0\t1\tstart\n1000\t99\t\t1001\n2000\t1\tend\n")},
        {"an unknown item", "Note", "remote", kChart, Chart("0\t1\tstart\n1000\t1\t\t777\n2000\t1\tend\n")},
        {"an unknown sound", "Note", "remote", kChart,
         Chart("0\t1\tstart\n1000\t1\t\t1001\tthunder_clap\n2000\t1\tend\n")},
        {"an error page for a chart", "Note", "remote", kChart, kErrorPage},
        {"random bytes for a chart", "Note", "remote", kChart, Junk()},
        {"a sound that does not decode", "File", "remote_tune", kSound, Junk()},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        const std::string assets = AssetsWhoseFirstSong(damaged.column, damaged.value);
        support::ContentServer server;
        server.Publish(2, {{damaged.path, damaged.bytes}});

        EXPECT_TRUE(Plays(kTwoLoadsInEachOfTwoStarts, assets, server.Address()));
        EXPECT_EQ(server.RangesAsked(damaged.path).size(), 2u) << "once in each start";
    }
}

TEST(AppSongLoadFailures, ASoundThatDoesNotDecodeIsNoMoreAConnectionFaultInThePreview) {
    constexpr char kSound[] = "resources/sounds/remote_tune";
    const std::string assets = AssetsWhoseFirstSong("File", "remote_tune");
    support::ContentServer server;
    server.Publish(2, {{kSound, Junk()}});

    constexpr char kPreview[] = R"(
until SongListWnd
gone "HintBoxWnd/Content[text=This song can't be loaded right now.]"
wait 5
tap "SongListWnd/NormalSongCard[text=First Splash]/PlayMusicBtn"
until "HintBoxWnd/Content[text=This song can't be loaded right now.]" 5
)";
    EXPECT_TRUE(Plays(kPreview, assets, server.Address()));
    EXPECT_EQ(server.RangesAsked(kSound).size(), 1u);
}

TEST(AppSongLoadFailures, AWholeChartFromTheServerIsPlayed) {
    constexpr char kChart[] = "resources/notes/remote.txt";
    const std::string assets = AssetsWhoseFirstSong("Note", "remote");
    support::ContentServer server;
    server.Publish(2, {{kChart, Chart("0\t1\tstart\n1000\t1\t\t1001\theart\n2000\t1\tend\n")}});

    EXPECT_TRUE(Plays("until PrepareWnd\ntap PrepareWnd/StartBtn\nuntil SettlementWnd 60\n", assets, server.Address()));
    EXPECT_EQ(server.RangesAsked(kChart).size(), 1u);
}

TEST(AppSongLoadFailures, AFirstLevelThatCannotBeBuiltLeavesANewPlayerAListThatPlaysTheNextSong) {
    // A road kind whose template is no road piece passes every check of the tables and the chart, and fails only once
    // the level is being laid, with the pre-run window and the guide already open.
    const std::string assets = support::TemporaryFolder();
    const std::string roads = *Resources::Read("tables/road.txt") + "9\tGamePrefab/Road/Ramp\t\tramp\t0\n";
    ASSERT_TRUE(WriteFileAtomically(assets + "/tables/road.txt", roads));
    ASSERT_TRUE(
        WriteFileAtomically(assets + "/Notes/first_splash.txt", Chart("0\t9\tstart\n1000\t9\t\t1001\n2000\t9\tend\n")));
    support::ContentServer server;

    constexpr char kFirstStart[] = R"(
until "HintBoxWnd/Content[text=This song can't be loaded right now.]"
until SongListWnd
gone GuideWnd
gone PrepareWnd
tap "SongListWnd/NormalSongCard[text=Coconut Radio]/playBtn"
tap GuideWnd/StartBtn
until IngameWnd
wait 0.5
expect pref my_is_first_start 0
)";
    EXPECT_TRUE(Plays(kFirstStart, assets, server.Address(), Start::First));
}

TEST(AppSongLoadFailures, ACoverThatIsNoPictureIsAskedForOnceAStart) {
    constexpr char kCover[] = "resources/covers/torn.png";
    const std::string assets = AssetsWhoseFirstSong("Cover", "torn");
    support::ContentServer server;
    server.Publish(2, {{kCover, kErrorPage}});

    constexpr char kBrowseTwice[] = R"(
until PrepareWnd
tap PrepareWnd/SonglistBtn
until "SongListWnd/NormalSongCard[text=First Splash]"
wait 1
tap SongListWnd/CloseButton
gone SongListWnd
tap PrepareWnd/SonglistBtn
until "SongListWnd/NormalSongCard[text=First Splash]"
wait 1
)";
    EXPECT_TRUE(Plays(std::string(kBrowseTwice) + "restart\n" + kBrowseTwice, assets, server.Address()));
    EXPECT_EQ(server.RangesAsked(kCover).size(), 2u) << "once in each start";
}

}  // namespace
}  // namespace game
