/*
 * Parses the options, opens the engine, launches the game and runs its loop until the window is
 * done.
 */
#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <random>

#include "app/launch.hpp"
#include "engine/core/random.hpp"
#include "engine/host/window_loop.hpp"
#include "engine/render/display.hpp"

int main(int argc, char** argv) try {
    game::LaunchOptions options;
    CLI::App commandLine("Tempotide: surf a road made of music.", "tempotide");
    game::DeclareLaunchOptions(commandLine, options);
    // Returns from `main` on a bad option or a request for help, before the engine opens.
    CLI11_PARSE(commandLine, argc, argv);

    const engine::EngineScope scope(options);
    engine::Random() = engine::RandomSource(std::random_device()());
    engine::Display::OpenWindow("Tempotide");
    game::Launch(options);
    engine::RunWindowLoop();
} catch (const std::exception& error) {
    // `scope` is already destroyed here, as a function's try block ends its locals first.
    fmt::print(stderr, "tempotide: {}\n", error.what());
    engine::Display::ShowFatalError("Tempotide", error.what());
    return 1;
}
