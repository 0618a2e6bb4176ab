#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fresh_start.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/template.hpp"

/// Every test starts as in a new process, with the built-in assets indexed, a manual wall clock at noon on 15 June 2026
/// and a data folder of its own. When it ends, the engine and the game are brought back to that, and so are the working
/// folder and the environment, so that tests can share one process in any order. A test's own variables that outlive it
/// are given back the same way, with `FreshStart::Keep`. It fails if it leaves an engine fault that no `LogCapture`
/// took.
namespace support {

/// A new folder, which is removed when the test ends.
std::string TemporaryFolder();

/// Has a folder of tests/fixtures searched before the built-in assets.
void UseFixtures(const std::string& folder);

engine::SceneObject& Build(const std::string& yaml, engine::SceneObject* parent = nullptr);

/// These run frames of 1/60 s as the host does, moving the wall clock and the mixer along.
void RunFrames(int count = 1);
void RunSeconds(double seconds);

/// False if the condition still fails after that much game time. Waits for background work in real time.
bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

/// False if the condition still fails after that much real time, for what another thread does. The condition is
/// asked again and again, so it may also be what moves things along.
bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

/// Real pointer events, in logical pixels. Each runs the frames that it takes.
void Tap(engine::Vec2 point);
void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

/// Records the log while it exists. The faults that it sees count as expected.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    bool Contains(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> faults;

private:
    engine::Owner m_owner;
};

}  // namespace support
