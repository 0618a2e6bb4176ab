/*
 * Keeps one clock that `Advance` moves once per step and the getters read. Scaled and unscaled
 * time are summed side by side, so changing the scale affects later steps only and never shifts
 * the time already passed.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/fresh_start.hpp"

namespace engine::Time {
namespace {

struct {
    double now = 0;
    double delta = 0;
    double unscaled = 0;
    double unscaledDelta = 0;
    double scale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
} state;

const bool kFresh = FreshStart::Add([] { state = {}; });

}  // namespace

double Now() { return state.now; }
double Delta() { return state.delta; }
double Unscaled() { return state.unscaled; }
double UnscaledDelta() { return state.unscaledDelta; }
int64_t FrameCount() { return state.frameCount; }

double Scale() { return state.scale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void SetScale(double scale) { state.scale = std::max(scale, 0.0); }

int TargetFrameRate() { return state.targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

void Advance(double seconds) {
    state.unscaledDelta = seconds;
    state.unscaled += seconds;
    state.delta = seconds * state.scale;
    state.now += state.delta;
    ++state.frameCount;
}

// Swaps in the given values and keeps the old ones. Nested overrides must end in reverse order, as
// scopes do, for the outer values to return.
Override::Override(double now, double delta)
    : m_now(std::exchange(state.now, now)), m_delta(std::exchange(state.delta, delta)) {}

Override::~Override() {
    state.now = m_now;
    state.delta = m_delta;
}

}  // namespace engine::Time
