#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/storage/file_system.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/whole_game.hpp"
#include "gameplay/road/chart.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"

namespace {

/// The song of the test fixtures whose chart is ours to write.
constexpr char kChartlessSong[] = "CurrentSongData_Id=9";

struct Level {
    std::string chart;
    std::unique_ptr<playtest::Driver> game;
};

/// The whole game, with a folder of assets in which an input becomes the chart of the song that is loaded.
Level& TheLevel() {
    static Level level = [] {
        std::string folder = std::filesystem::temp_directory_path() / "fuzz-level-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        Level made{folder + "/Notes/nowhere.txt", nullptr};
        const char* chart = "descriptions\nStartTime\tType\tStartEnd\n0\t1\tstart\n1000\t1\tend\n";
        if (!engine::WriteFileAtomically(made.chart, chart)) std::abort();

        playtest::Options options;
        options.preferences = {kChartlessSong};
        options.launch.assetFolders = {engine::Resources::ShareFolder() + "/fixtures/run", folder};
        made.game = fuzz::StartGame(std::move(options));
        return made;
    }();
    return level;
}

}  // namespace

/// A live runner's chart, built into a level and run for a second: the builders act on what the rows' cells say.
/// A chart that gives no road is refused before the level is built, and the chart's own target covers that.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Level& level = TheLevel();
    if (!game::Chart::IsPlayable(fuzz::AsText(data, size))) return 0;
    if (!engine::WriteFileAtomically(level.chart, fuzz::AsText(data, size))) std::abort();
    game::GameManager& manager = game::GameManager::Instance();
    manager.InitCurrentSongData(manager.CurrentSongData());
    try {
        level.game->Play("until DownloadWnd 1\ngone DownloadWnd 20");
        game::RunMode::Current().Start();
        level.game->RunFor(1);
    } catch (const std::runtime_error&) {
        // A chart that gives no level is refused, as the game means to; the next input loads afresh.
    }
    return 0;
}
