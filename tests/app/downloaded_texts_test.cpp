/*
 * Publishes unreadable content from a local server and checks what the game falls back to, how
 * often it asks again and what its version record then says. The table test starts the game in
 * separate processes that share one data folder, so only what is on disk passes from one start to
 * the next. The chart test drives a game inside the test's own process and loads the same song
 * twice within one start.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/core/resources.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "playtest/driver.hpp"
#include "support/content_server.hpp"
#include "support/engine.hpp"
#include "support/game_process.hpp"

namespace game {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

constexpr char kSongs[] = "game-112/tables/songdata.txt";
constexpr char kHotSongs[] = "game-112/tables/HotSongData.txt";

std::string BuiltIn(const std::string& table) { return *Resources::Read("Tables/" + table + ".txt"); }

/// The built-in song table, with another cell for the first song's tempo.
std::string SongsWithTheFirstTempo(const std::string& cell) {
    // The newline before the id keeps ids such as 11 or 21 from matching. The tempo is sought from
    // that row on with its tabs, five characters in all, so "fast" turns "\t108\t" into "\tfast\t"
    // and the other cells keep their columns.
    std::string songs = BuiltIn("songdata");
    const size_t first = songs.find("\n1\t");
    const size_t tempo = songs.find("\t108\t", first);
    EXPECT_NE(tempo, std::string::npos) << "the first song has changed";
    return songs.replace(tempo, 5, "\t" + cell + "\t");
}

/// Starts the whole game in a process of its own, as a player would, and answers whether it reached the pre-run
/// window.
bool ReachesThePreRunWindow(const std::string& dataFolder, const std::string& server) {
    const support::GameExit game =
        support::PlayInOwnProcess(dataFolder, "until PrepareWnd\n", {"--set", "content_server=" + server});
    EXPECT_EQ(game.status, 0) << game.output;
    return game.status == 0;
}

TEST(AppDownloadedTexts, ATableThatDoesNotReadGivesWayToTheBuiltInOneAndIsFetchedAgainAtEachStart) {
    // The added newline makes the text differ from the built-in table, so the comparison with the
    // cached file below can tell a download from a built-in copy.
    const std::string hotSongs = BuiltIn("HotSongData") + "\n";
    const struct {
        const char* what;
        std::string songs;
    } cases[] = {{"a tempo in words", SongsWithTheFirstTempo("fast")},
                 {"a tempo below 0", SongsWithTheFirstTempo("-108")},
                 {"no rows", "descriptions\nSongId\tName\n"}};
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        support::ContentServer server;
        server.Publish(2, {{kSongs, broken.songs}, {kHotSongs, hotSongs}});
        // Made once per case, outside the loop, so that the second start finds what the first one
        // stored.
        const std::string data = support::TemporaryFolder();

        for (size_t start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            ASSERT_TRUE(ReachesThePreRunWindow(data, server.Address()));
            // The server counts across both starts: the broken table reaches 1, then 2, while the
            // sound one beside it stays at 1.
            EXPECT_EQ(server.RangesAsked(kSongs).size(), start);
            EXPECT_EQ(server.RangesAsked(kHotSongs).size(), 1u);

            // The record names files without their group folder. A missing record reads as empty
            // text and fails the matches below.
            const std::string record = ReadFile(data + "/vercache/game-112.ver.txt").value_or("");
            EXPECT_THAT(record, ContainsRegex("\ntables/songdata.txt\\|[^\n]*\\|17\n")) << "built in, update due";
            EXPECT_THAT(record, ContainsRegex("\ntables/HotSongData.txt\\|[^\n]*\\|2\n")) << "downloaded";
            EXPECT_EQ(ReadFile(data + "/vercache/" + kHotSongs), hotSongs);
            EXPECT_THAT(ReadFile(data + "/log.txt").value_or(""), HasSubstr("tables/songdata.txt is of no use"));
        }
    }
}

TEST(AppDownloadedTexts, AChartThatMakesNoLevelIsAskedForOnceAStartAndMarkedDueForTheNext) {
    constexpr char kChart[] = "resources/notes/remote.txt";
    support::ContentServer server;
    server.Publish(2, {{kChart, "descriptions\nStartTime\tType\tStartEnd\nsoon\t1\tsingle\n"}});
    playtest::Options options;
    options.preferences = {"my_is_first_start=0"};
    options.launch.settings = {"content_server=" + server.Address()};
    // The folder is copied here because the options are moved into the driver next.
    const std::string data = options.launch.dataFolder = support::TemporaryFolder();
    playtest::Driver game(std::move(options));
    game.Play("until PrepareWnd\ngone StartUpWnd");

    const SongPtr song = SongDataManager::Instance().GetItem(2);
    const std::string shipped = std::exchange(song->Note, "remote");
    for (size_t load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        GameManager::Instance().InitCurrentSongData(song);
        ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance().CurrentSongData()->SongId == 1; }, 30))
            << "back to the song before";
        game.Play("until \"HintBoxWnd/Content[text=This song can't be loaded right now.]\"\nuntil PrepareWnd");
        // Still 1 after the second load, since both loads belong to one start.
        EXPECT_EQ(server.RangesAsked(kChart).size(), 1u);
        const std::string record = ReadFile(data + "/vercache/resources.ver.txt").value_or("");
        EXPECT_THAT(record, ContainsRegex("\nnotes/remote.txt\\|[^\n]*\\|19\n")) << "only on the server, update due";
    }
    // The entry was changed in this process, so its chart name is put back for whatever runs
    // later.
    song->Note = shipped;
}

}  // namespace
}  // namespace game
