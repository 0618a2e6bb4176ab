#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Runs one frame of any length, as equal logic steps of at most `Time::kLongestStep`. Each step first moves the mixer
/// and a manual wall clock along, and ends with `afterStep`.
void RunFrame(double seconds, const std::function<void()>& afterStep = {});

/// How many frames `RunFrame` has begun, however many steps each took. A frame counts from its first step on.
std::int64_t FramesRun();

}  // namespace engine
