#include <algorithm>
#include <vector>

#include "budget.hpp"
#include "engine/render/display.hpp"
#include "playtest/driver.hpp"

namespace {

/// Logic, drawing and the HUD, over 20 seconds of the densest song, which plays in the busiest scene.
void WholeFrame(benchmark::State& state) {
    playtest::Options options;
    options.preferences = {"CurrentSongData_Id=10"};
    playtest::Driver driver(std::move(options));
    driver.Play("tap GuideWnd/StartBtn\npilot on\nuntil IngameWnd");

    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(MeasureMs([&] {
            driver.RunFrame();
            engine::Display::DrawOffscreen();
        }));
    }
    driver.Play("until IngameWnd 0");

    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    ReportBudget(state, times[times.size() * 95 / 100], 16.7, "ms");
}
BENCHMARK(WholeFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
