#include <cstdlib>
#include <memory>

#include "devtools/console/commands.hpp"
#include "engine/core/log.hpp"
#include "fuzz/fuzz_input.hpp"
#include "playtest/driver.hpp"

namespace {

/// The whole game, in a run, which is where the console's commands have the most to act on.
playtest::Driver& Game() {
    static const std::unique_ptr<playtest::Driver> driver = [] {
        auto game = std::make_unique<playtest::Driver>(playtest::Options{});
        game->Play("until GuideWnd\ngone StartUpWnd");
        // A command that breaks a component's hook is logged as an engine fault, which the game survives; here it
        // counts as a crash.
        engine::Log::AddSink(engine::Owner::Process(), [](engine::Severity severity, std::string_view line) {
            if (severity == engine::Severity::Fault) {
                fprintf(stderr, "engine fault: %.*s\n", static_cast<int>(line.size()), line.data());
                std::abort();
            }
        });
        return game;
    }();
    return *driver;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    playtest::Driver& game = Game();
    game::RunConsoleText(std::string(fuzz::AsText(data, size)));
    game.RunFrame();
    game.RunFrame();
    return 0;
}
