#include <memory>

#include "devtools/console/commands.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/whole_game.hpp"

namespace {

/// The whole game, in a run, which is where the console's commands have the most to act on.
playtest::Driver& Game() {
    static const std::unique_ptr<playtest::Driver> driver = fuzz::StartGame(playtest::Options{});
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
