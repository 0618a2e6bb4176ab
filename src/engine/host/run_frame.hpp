#pragma once

#include <functional>

namespace engine {

/// Runs one frame of any length, as equal logic steps of at most `Time::kLongestStep`. Each step first moves the mixer
/// and a manual wall clock along, and ends with `afterStep`.
void RunFrame(double seconds, const std::function<void()>& afterStep = {});

}  // namespace engine
