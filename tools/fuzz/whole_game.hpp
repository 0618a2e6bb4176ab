#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/log.hpp"
#include "playtest/driver.hpp"

namespace fuzz {

/// Starts the whole game and waits until a run can begin. From then on an engine fault, which the game survives,
/// counts as a crash.
inline std::unique_ptr<playtest::Driver> StartGame(playtest::Options options) {
    auto game = std::make_unique<playtest::Driver>(std::move(options));
    game->Play("until GuideWnd\ngone StartUpWnd");
    engine::Log::AddSink(engine::Owner::Process(), [](engine::Severity severity, std::string_view line) {
        if (severity != engine::Severity::Fault) return;
        fprintf(stderr, "engine fault: %.*s\n", static_cast<int>(line.size()), line.data());
        std::abort();
    });
    return game;
}

}  // namespace fuzz
