#include "support/engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/background_job.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/device/input.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/scene/frame.hpp"

namespace support {

using namespace engine;

namespace {

int openCaptures = 0;
std::vector<std::string> temporaryFolders;

class EngineEnvironment final : public testing::Environment {
    void SetUp() override {
        Resources::AddBuiltInRoots();
        WallClock::SetManual(LocalTime{2026, 6, 15, 12}.ToUnix());
        Log::AddSink(Owner::Process(), [](Severity severity, std::string_view line) {
            if (severity == Severity::Fault && openCaptures == 0) ADD_FAILURE() << "engine fault: " << line;
        });
    }

    void TearDown() override {
        Frame::Shutdown();
        std::error_code ignored;
        for (const std::string& folder : temporaryFolders) std::filesystem::remove_all(folder, ignored);
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(std::make_unique<EngineEnvironment>().release());

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Time::kLongestStep)); }

}  // namespace

std::string TemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tempotide-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return temporaryFolders.emplace_back(path);
}

void UseFixtures(const std::string& folder) {
    ASSERT_TRUE(Resources::AddRoot(Resources::ShareFolder() + "/fixtures/" + folder)) << folder;
}

SceneObject& Build(const std::string& yaml, SceneObject* parent) { return Template::Parse(yaml).Instantiate(parent); }

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(Time::kLongestStep);
}

void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    for (int left = FramesIn(timeoutSeconds); left > 0 && !condition(); --left) {
        if (BackgroundJobCount() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(Time::kLongestStep));
        RunFrames();
    }
    return condition();
}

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
    for (int frame = 1, count = FramesIn(seconds); frame <= count; ++frame) {
        Input::PostPointerMove(Lerp(from, to, static_cast<float>(frame) / count));
        RunFrames();
    }
    Input::PostPointerButton(to, false);
    RunFrames();
}

LogCapture::LogCapture() {
    ++openCaptures;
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
