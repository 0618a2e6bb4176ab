#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/resources.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "playtest/driver.hpp"
#include "support/content_server.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using testing::ContainsRegex;

constexpr char kSongs[] = "game-112/tables/songdata.txt";
constexpr char kHotSongs[] = "game-112/tables/HotSongData.txt";

std::string BuiltIn(const std::string& table) { return *Resources::Read("Tables/" + table + ".txt"); }

/// The built-in song table, with the first song's tempo in words.
std::string SongsWithATempoInWords() {
    std::string songs = BuiltIn("songdata");
    const size_t first = songs.find("\n1\t");
    const size_t tempo = songs.find("\t108\t", first);
    EXPECT_NE(tempo, std::string::npos) << "the first song has changed";
    return songs.replace(tempo, 5, "\tfast\t");
}

/// Starts the whole game in a process of its own and answers whether it reached the pre-run window with the
/// built-in songs.
bool StartsWithTheBuiltInSongs(const std::string& dataFolder, const std::string& server) {
    const pid_t game = fork();
    if (game == 0) {
        bool reached = false;
        try {
            playtest::Options options;
            options.launch.dataFolder = dataFolder;
            options.launch.settings = {"content_server=" + server};
            playtest::Driver driver(std::move(options));
            driver.Play("until PrepareWnd");
            reached = SongDataManager::Instance().GetItem(1)->BPM == 108;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(reached ? 0 : 1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AppDownloadedTexts, ATableThatDoesNotReadGivesWayToTheBuiltInOneAndIsFetchedAgainAtEachStart) {
    const std::string hotSongs = BuiltIn("HotSongData") + "\n";
    support::ContentServer server;
    server.Publish(2, {{kSongs, SongsWithATempoInWords()}, {kHotSongs, hotSongs}});
    const std::string data = support::TemporaryFolder();

    for (size_t start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(StartsWithTheBuiltInSongs(data, server.Address()));
        EXPECT_EQ(server.RangesAsked(kSongs).size(), start);
        EXPECT_EQ(server.RangesAsked(kHotSongs).size(), 1u);

        const std::string record = ReadFile(data + "/vercache/game-112.ver.txt").value_or("");
        EXPECT_THAT(record, ContainsRegex("\ntables/songdata.txt\\|[^\n]*\\|17\n")) << "built in, update due";
        EXPECT_THAT(record, ContainsRegex("\ntables/HotSongData.txt\\|[^\n]*\\|2\n")) << "downloaded";
        EXPECT_EQ(ReadFile(data + "/vercache/" + kHotSongs), hotSongs);
    }
}

TEST(AppDownloadedTexts, AChartThatMakesNoLevelIsFetchedAgainAtTheNextLoad) {
    constexpr char kChart[] = "resources/notes/remote.txt";
    support::ContentServer server;
    server.Publish(2, {{kChart, "descriptions\nStartTime\tType\tStartEnd\nsoon\t1\tsingle\n"}});
    playtest::Options options;
    options.preferences = {"my_is_first_start=0"};
    options.launch.settings = {"content_server=" + server.Address()};
    playtest::Driver game(std::move(options));
    game.Play("until PrepareWnd\ngone StartUpWnd");

    const SongPtr song = SongDataManager::Instance().GetItem(2);
    song->Note = "remote";
    for (size_t load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        GameManager::Instance().InitCurrentSongData(song);
        ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance().CurrentSongData()->SongId == 1; }, 30))
            << "back to the song before";
        game.Play("until HintBoxWnd\nuntil PrepareWnd");
        EXPECT_EQ(server.RangesAsked(kChart).size(), load);
    }
}

}  // namespace
}  // namespace game
