#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/launch.hpp"
#include "engine/core/math.hpp"
#include "engine/core/wall_clock.hpp"
#include "playtest/agent.hpp"
#include "playtest/script.hpp"
#include "playtest/trace.hpp"

namespace playtest {

struct Options {
    game::LaunchOptions launch;
    double framesPerSecond = 60;
    uint64_t seed = 1;

    /// "KEY=VALUE", stored before start-up.
    std::vector<std::string> preferences;
    std::string screenshotFolder = ".";
    std::string traceFile;
    engine::LocalTime startTime{2026, 6, 15, 12};
};

/// The whole game on a manual clock, with no display or sound device. A process holds one at a time, and another only
/// once `FreshStart::Run` has cleared what the last one left.
class Driver {
public:
    /// Starts the game. Without a data folder, it gets a temporary one.
    explicit Driver(Options options);

    /// Throws `std::runtime_error`, naming the line and the open windows, when a step fails or the engine logs a fault.
    void Play(const Script& script);
    void Play(std::string_view script) { Play(ParseScript(script)); }

    void RunFrame() { RunFrame(FrameSeconds()); }
    void RunFrame(double seconds);
    void RunFor(double seconds);

    /// False if the condition still fails after that much time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Puts the finger down, moves it and lifts it. The pilot lets go meanwhile.
    void Stroke(engine::Vec2 from, engine::Vec2 to, double seconds);

    double SecondsPlayed() const { return m_secondsPlayed; }
    double FrameSeconds() const { return 1 / m_options.framesPerSecond; }
    void Screenshot(const std::string& name) const;

    Trace trace;
    bool pilotOn = false;
    bool watchesAds = true;

private:
    Options m_options;
    engine::EngineScope m_engine;
    engine::Owner m_life;
    std::vector<std::unique_ptr<Agent>> m_agents;
    std::vector<std::string> m_faults;
    double m_secondsPlayed = 0;
};

/// Carries out one step. Throws `std::runtime_error` if it does not hold.
void Perform(const Step& step, Driver& driver);

}  // namespace playtest
