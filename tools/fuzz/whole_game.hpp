#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/log.hpp"
#include "playtest/driver.hpp"

namespace fuzz {

/// Starts the whole game and waits at the guide. From then on an engine fault (a hook that threw, which the game
/// survives and logs) aborts the process, so that libFuzzer counts it as a crash.
inline std::unique_ptr<playtest::Driver> StartGame(const playtest::Options& options) {
    auto game = std::make_unique<playtest::Driver>(options);
    game->Play("until GuideWnd\ngone StartUpWnd");
    engine::Log::AddSink(engine::Owner::Process(), [](engine::Severity severity, std::string_view line) {
        if (severity != engine::Severity::Fault) return;
        fprintf(stderr, "engine fault: %.*s\n", static_cast<int>(line.size()), line.data());
        std::abort();
    });
    return game;
}

}  // namespace fuzz
