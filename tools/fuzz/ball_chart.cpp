#include <cstdlib>
#include <memory>

#include "content/text_asset.hpp"
#include "engine/core/log.hpp"
#include "fuzz/fuzz_input.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "playtest/driver.hpp"

namespace {

/// The whole game in the ball runner, waiting at the guide.
playtest::Driver& Game() {
    static const std::unique_ptr<playtest::Driver> driver = [] {
        playtest::Options options;
        options.launch.mode = "ball";
        auto game = std::make_unique<playtest::Driver>(options);
        game->Play("until GuideWnd\ngone StartUpWnd");
        engine::Log::AddSink(engine::Owner::Process(), [](engine::Severity severity, std::string_view line) {
            if (severity != engine::Severity::Fault) return;
            fprintf(stderr, "engine fault: %.*s\n", static_cast<int>(line.size()), line.data());
            std::abort();
        });
        return game;
    }();
    return *driver;
}

}  // namespace

/// A chart in the older layout, built into the ball runner's roads and left to settle for half a second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    playtest::Driver& game = Game();
    game::ball::RoadManager& roads = game::ball::RoadManager::Instance();
    roads.Clear();
    roads.GeneratorByNote(game::MakeTextAsset(std::string(fuzz::AsText(data, size))));
    game.RunFor(0.5);
    return 0;
}
