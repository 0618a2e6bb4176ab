/*
 * Runs the game frame by frame on a manual clock and plays scripts against it. `Play` hands each
 * step to `Perform`; `RunFor`, `RunUntil` and `Stroke` all advance the game through `RunFrame`,
 * where the agents act before the frame and after each of its logic steps. The log sink set up in
 * the constructor gathers engine faults, which `Play` turns into an exception after the step.
 */
#include "playtest/driver.hpp"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <thread>

#include "engine/core/background_job.hpp"
#include "engine/core/random.hpp"
#include "engine/device/device.hpp"
#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/render/display.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "ui/windows/window_manager.hpp"

namespace playtest {

using namespace engine;

namespace {

/// A test never touches the user's own settings or files.
StartupOptions Isolated(StartupOptions options) {
    options.readSettingsFile = false;
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::Path();
    return options;
}

// Stores the value only if the whole text is a number of this type. For an int, `12` passes, while
// `12abc`, an empty text and a number out of range are refused and store nothing.
template <class Number>
bool StoreNumber(std::string_view key, std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return false;
    Preferences::Set(key, number);
    return true;
}

void StorePreference(std::string_view assignment) {
    // Splits at the first equals sign, so `a=b=c` stores `b=c` under `a`.
    const size_t equals = assignment.find('=');
    if (equals == assignment.npos) throw std::runtime_error(fmt::format("--pref {} is not KEY=VALUE", assignment));
    const std::string_view key = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);
    // The order decides the stored type: `9` becomes an int, `0.5` fails as an int and becomes a
    // float, and what is neither becomes a string.
    if (!StoreNumber<int>(key, text) && !StoreNumber<float>(key, text)) Preferences::SetString(key, text);
}

std::string OpenWindows() {
    std::string names;
    for (const auto& window : game::WindowManager::AllWindows()) {
        names += fmt::format(" {}{}", window->ClassName(), window->Visible() ? "" : "(hidden)");
    }
    return names.empty() ? " none" : names;
}

}  // namespace

// Members are initialised in the order of their declaration: `trace` reads `options.traceFile`
// before `options` is moved from, and `m_engine` finds `m_options` filled.
Driver::Driver(Options options)
    : trace(options.traceFile), m_options(std::move(options)), m_engine(Isolated(m_options.launch)) {
    // The clock, the seed, the preferences and the agents are set up before `Launch`, so that
    // start-up already runs with them.
    WallClock::SetManual(m_options.startTime.ToUnix());
    Random() = RandomSource(m_options.seed);
    Device::Override().openUrl = [](const std::string& url) { Log::Info("The browser would open " + url); };
    for (const std::string& assignment : m_options.preferences) StorePreference(assignment);

    Log::AddSink(m_life, [this](Severity severity, std::string_view line) {
        if (severity == Severity::Fault) m_faults.emplace_back(line);
    });
    game::WindowManager::WindowToggled().Connect(m_life, [this](const game::IWindow& window, bool open) {
        trace.Record("window", {{"name", std::string(window.ClassName())}, {"open", open}});
    });
    for (const AgentFactory make : AgentFactories()) m_agents.push_back(make());
    game::Launch(m_options.launch);
}

void Driver::Play(const Script& script) {
    for (const Step& step : script) {
        std::string problem;
        try {
            Perform(step, *this);
        } catch (const std::exception& error) {
            // Kept rather than thrown on at once, so that the faults logged during the same step
            // join the message.
            problem = fmt::format("\n  {}", error.what());
        }
        if (Log::FaultCount() > 0) {
            // `unique` merges neighbours only: a fault repeated in a row shows once, but A, B, A
            // stays three entries. The list is not cleared, so a later step can report the same
            // faults again.
            m_faults.erase(std::unique(m_faults.begin(), m_faults.end()), m_faults.end());
            for (size_t i = 0; i < std::min<size_t>(m_faults.size(), 10); ++i)
                problem += "\n  engine fault: " + m_faults[i];
        }
        if (!problem.empty()) {
            throw std::runtime_error(
                fmt::format("line {}: {}{}\n  open windows:{}", step.line, step.Rest(0), problem, OpenWindows()));
        }
    }
}

void Driver::RunFrame(double seconds) {
    // Frames run faster than real time, but a background job needs real time. Sleeping for the
    // frame's length lets the job progress at the pace of the game's clock.
    if (BackgroundJobCount() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    m_secondsPlayed += seconds;
    for (const auto& agent : m_agents) agent->BeforeFrame(*this, seconds);
    engine::RunFrame(seconds, [this] {
        for (const auto& agent : m_agents) agent->AfterStep(*this);
    });
}

void Driver::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Time is counted in whole frames: half a second at 60 frames per second makes 30. The
    // condition is asked before each frame and once more at the end, so it must bear being asked
    // twice with no frame between.
    for (long left = std::lround(seconds / FrameSeconds()); left > 0 && !condition(); --left) RunFrame();
    return condition();
}

void Driver::Stroke(Vec2 from, Vec2 to, double seconds) {
    // The old finger's release gets a step of its own, apart from the new press.
    if (Input::PointerHeld()) {
        Input::PostPointerButton(Input::PointerPosition(), false);
        Input::BeginStep();
    }
    const bool pilotWasOn = std::exchange(pilotOn, false);
    Input::PostPointerButton(from, true);
    RunFrame();
    // `from != to` counts as 1, so even a drag of no duration gets one move. At 60 frames per
    // second, 0.1 seconds makes 6 moves, the last of them at `to`, between one frame for the press
    // and one for the release.
    const long frames = std::max<long>(std::lround(seconds / FrameSeconds()), from != to);
    for (long frame = 1; frame <= frames; ++frame) {
        Input::PostPointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrame();
    }
    Input::PostPointerButton(to, false);
    RunFrame();
    pilotOn = pilotWasOn;
}

void Driver::Screenshot(const std::string& name) const {
    const std::filesystem::path path = std::filesystem::path(m_options.screenshotFolder) / (name + ".png");
    // A name may contain slashes: `menu/shop` needs the folder `menu` first.
    std::filesystem::create_directories(path.parent_path());
    const Rect viewport = Screen::Viewport();
    if (!Display::Capture(static_cast<int>(viewport.width), static_cast<int>(viewport.height)).SavePng(path)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace playtest
