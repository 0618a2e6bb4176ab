/*
 * Splits a frame into equal steps and moves the clock, the sound and the game along in each.
 */
#include "engine/host/run_frame.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

std::int64_t framesRun = 0;

}  // namespace

std::int64_t FramesRun() { return framesRun; }

void RunFrame(double seconds, const std::function<void()>& afterStep) {
    constexpr double kRounding = 1e-6;
    // A frame of no length still gets one step, and 2.5 times the longest step makes three. The
    // small subtraction keeps a rounding error just above 2 from making a third step.
    const int stepCount = std::max(1, static_cast<int>(std::ceil(seconds / Time::kLongestStep - kRounding)));
    const double step = seconds / stepCount;
    ++framesRun;
    for (int i = 0; i < stepCount; ++i) {
        WallClock::AdvanceManual(step);
        if (!Frame::Covered()) Mixer::Advance(step);
        Frame::Step(step);
        if (afterStep) afterStep();
    }
}

}  // namespace engine
