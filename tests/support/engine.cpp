/*
 * Runs the engine inside a GoogleTest program and puts the process back after each test. A global
 * environment, registered before main, adds a log sink that turns engine faults into test
 * failures, and a listener that saves the process state when a test starts and restores it when
 * the test ends. The helpers below drive frames, pointer input and waiting from the test's own
 * thread. They share three variables with the sink and the listener: the count of open captures,
 * the reset flag and the list of folders to remove.
 */
#include "support/engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "engine/core/background_job.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/device/input.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/scene/frame.hpp"

namespace support {

using namespace engine;

namespace {

// A count and not a flag, so that when one of two nested captures ends, faults still count as
// expected for the other.
int openCaptures = 0;
// Set while OnTestEnd tears the engine down, so that a fault logged by the teardown does not fail
// the test.
bool resetting = false;
std::vector<std::string> temporaryFolders;

/// What the process environment holds, as "NAME=VALUE".
std::vector<std::string> EnvironmentNow() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

void RestoreEnvironment(const std::vector<std::string>& wanted) {
    // Walks a copy, since unsetenv changes `environ` itself. A variable with a changed value is
    // removed here too, and set again below.
    for (const std::string& variable : EnvironmentNow()) {
        const std::string name = variable.substr(0, variable.find('='));
        if (std::ranges::find(wanted, variable) == wanted.end()) unsetenv(name.c_str());
    }
    for (const std::string& variable : wanted) {
        const size_t equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1);
    }
}

/// Gives each test the process as it was when the program began, whatever the tests before it did, so that the
/// program passes whole, filtered or shuffled, and not only with a process to each test.
class FreshProcessForEachTest final : public testing::EmptyTestEventListener {
    // GoogleTest calls this before it constructs the fixture, and OnTestEnd after it has destroyed
    // it, so a fixture's constructor already finds the roots and the clock in place.
    void OnTestStart(const testing::TestInfo&) override {
        m_folder = std::filesystem::current_path();
        m_environment = EnvironmentNow();
        Resources::AddBuiltInRoots();
        WallClock::SetManual(LocalTime{2026, 6, 15, 12}.ToUnix());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        resetting = true;
        // Work left on other threads would deliver its results to the next test.
        WaitUntil([] { return BackgroundJobCount() == 0; }, 60);
        // Runs after the wait, whose result is not checked: after 60 s the reset goes ahead even
        // if jobs remain.
        Frame::Shutdown();
        FreshStart::Run();
        resetting = false;

        std::error_code ignored;
        for (const std::string& folder : std::exchange(temporaryFolders, {}))
            std::filesystem::remove_all(folder, ignored);
        std::filesystem::current_path(m_folder, ignored);
        RestoreEnvironment(m_environment);
    }

    std::filesystem::path m_folder;
    std::vector<std::string> m_environment;
};

class EngineEnvironment final : public testing::Environment {
    void SetUp() override {
        // The test's own sink outlives every fresh start, which ends what belongs to the game.
        Log::AddSink(Owner::Program(), [](Severity severity, std::string_view line) {
            if (severity == Severity::Fault && openCaptures == 0 && !resetting)
                ADD_FAILURE() << "engine fault: " << line;
        });
        // GoogleTest takes ownership of the listener, as it does of the environment released to it
        // below.
        testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessForEachTest);
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(std::make_unique<EngineEnvironment>().release());

// Rounds to the nearest frame, as a quotient a hair under a whole number would lose one if
// truncated. With steps of 1/60 s, 0.1 s is 6 frames.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Time::kLongestStep)); }

}  // namespace

std::string TemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tempotide-test-XXXXXX";
    // mkdtemp writes the name that it chose over the X's in `path` itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return temporaryFolders.emplace_back(path);
}

void UseFixtures(const std::string& folder) {
    // A failed ASSERT leaves only this function; the test goes on, marked as failed.
    ASSERT_TRUE(Resources::AddRoot(Resources::ShareFolder() + "/fixtures/" + folder)) << folder;
}

SceneObject& Build(const std::string& yaml, SceneObject* parent) { return Template::Parse(yaml).Instantiate(parent); }

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(Time::kLongestStep);
}

void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    for (int left = FramesIn(timeoutSeconds); left > 0 && !condition(); --left) {
        // Keeps game time from outrunning the worker threads: while jobs are open, each frame also
        // takes its length in real time.
        if (BackgroundJobCount() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(Time::kLongestStep));
        RunFrames();
    }
    // Asks once more, which covers the last frame. A condition that held in the loop is therefore
    // asked twice, and must not change by being asked.
    return condition();
}

// Runs no frames, so a condition that depends on them has to run them itself. It is asked at least
// once, even with a timeout of 0.
bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

void Tap(Vec2 point) { Drag(point, point, 0); }

void Drag(Vec2 from, Vec2 to, double seconds) {
    Input::PostPointerButton(from, true);
    RunFrames();
    // With 0 seconds there are no moves and no division by the count, so a tap is a press and a
    // release, a frame each. Half a second takes 1 + 30 + 1 frames, and the last move ends on
    // `to`.
    for (int frame = 1, count = FramesIn(seconds); frame <= count; ++frame) {
        Input::PostPointerMove(Lerp(from, to, static_cast<float>(frame) / count));
        RunFrames();
    }
    Input::PostPointerButton(to, false);
    RunFrames();
}

LogCapture::LogCapture() {
    ++openCaptures;
    // The sink writes into this object through `this`. m_owner is declared after the vectors, and
    // so is destroyed before them.
    Log::AddSink(m_owner, [this](Severity severity, std::string_view line) {
        lines.emplace_back(line);
        if (severity == Severity::Fault) faults.emplace_back(line);
    });
}

LogCapture::~LogCapture() { --openCaptures; }

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace support
