#include <ctime>
#include <string>
#include <vector>

#include "budget.hpp"
#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/render/display.hpp"
#include "playtest/driver.hpp"

namespace {

/// The software renderer draws on every core: the processor time of all threads tells what a frame costs, even on a
/// machine that others keep busy.
double processorMs = 0;

/// Milliseconds of one frame, its logic and its drawing, as the game at 60 frames a second would spend them.
double WholeFrameMs(playtest::Driver& driver) {
    const std::clock_t start = std::clock();
    const double ms = MeasureMs([&] {
        driver.RunFrame();
        engine::Display::DrawOffscreen();
    });
    processorMs += 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return ms;
}

/// Starts a fresh game with the preference, plays up to the scene and reports the 95th percentile of the times of the
/// frames that follow. `frames` steps the game through them and answers each one's milliseconds.
template <class Frames>
void MeasureFrames(benchmark::State& state, std::string preference, std::string_view scene, Frames frames) {
    std::vector<double> times;
    for (auto _ : state) {
        times = InFreshProcess([&] {
            playtest::Options options;
            options.preferences = {preference};
            playtest::Driver driver(std::move(options));
            driver.Play(scene);
            std::vector<double> figures = frames(driver);
            figures.push_back(processorMs / static_cast<double>(figures.size()));
            return figures;
        });
    }
    state.counters["all_threads_cpu_ms"] = times.back();
    times.pop_back();
    state.counters["median_ms"] = Percentile(times, 0.5);
    ReportBudget(state, Percentile(times, 0.95), 16.7, "ms");
}

/// Logic, drawing and the HUD, over 20 seconds of the densest song, which plays in the busiest scene.
void WholeFrame(benchmark::State& state) {
    MeasureFrames(state, "CurrentSongData_Id=10", "tap GuideWnd/StartBtn\npilot on\nuntil IngameWnd", [](auto& driver) {
        std::vector<double> times;
        for (int frame = 0; frame < 1200; ++frame) times.push_back(WholeFrameMs(driver));
        driver.Play("until IngameWnd 0");
        return times;
    });
}
BENCHMARK(WholeFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The song list, flicked up and down ten times: each flick a quick stroke, then the list glides until it rests.
void SongListInAFlick(benchmark::State& state) {
    MeasureFrames(state, "my_is_first_start=0", "tap PrepareWnd/SonglistBtn\nuntil SongListWnd/CD\nwait 1",
                  [](auto& driver) {
                      using engine::Input::PostPointerButton, engine::Input::PostPointerMove;
                      const engine::Vec2 size = engine::Screen::Size();
                      std::vector<double> times;
                      for (int flick = 0; flick < 10; ++flick) {
                          const float sign = flick % 2 ? 1 : -1;
                          const engine::Vec2 from{size.x / 2, size.y * (0.5f - 0.2f * sign)};
                          PostPointerButton(from, true);
                          times.push_back(WholeFrameMs(driver));
                          for (int step = 1; step <= 6; ++step) {
                              PostPointerMove(from + engine::Vec2(0, sign * size.y * 0.4f * step / 6));
                              times.push_back(WholeFrameMs(driver));
                          }
                          PostPointerButton(from + engine::Vec2(0, sign * size.y * 0.4f), false);
                          for (int glide = 0; glide < 90; ++glide) times.push_back(WholeFrameMs(driver));
                      }
                      driver.Play("until SongListWnd/CD 0");
                      return times;
                  });
}
BENCHMARK(SongListInAFlick)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
