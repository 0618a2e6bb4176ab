#include <SDL.h>
#include <sys/resource.h>

#include <fstream>
#include <thread>

#include "app/launch.hpp"
#include "budget.hpp"
#include "engine/gui/hit_test.hpp"
#include "engine/host/window_loop.hpp"
#include "engine/render/display.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "playtest/driver.hpp"
#include "playtest/object_path.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kReturningPlayer = "my_is_first_start=0";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool TakesATap(std::string_view path) {
    engine::SceneObject* object = playtest::FindByPath(path);
    return playtest::IsShown(object) && engine::Gui::WouldReceiveTap(*object);
}

/// The processor time of all threads so far: the software renderer draws on every core, so this tells what the work
/// costs even on a machine that others keep busy.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Time as a player sees it, at 60 frames a second: a frame lasts its period, or its work if that takes longer. The
/// game's clock moves by no more than a period in any frame, so its own waits are the periods alone.
struct Stopwatch {
    double seen = 0;
    double waits = 0;
    double processorStart = ProcessorSeconds();

    void Frame(playtest::Driver& driver) {
        const double work = MeasureMs([&] {
            driver.RunFrame();
            engine::Display::DrawOffscreen();
        });
        seen += std::max(work / 1000, driver.FrameSeconds());
        waits += driver.FrameSeconds();
    }

    std::vector<double> Figures() const { return {seen, waits, ProcessorSeconds() - processorStart}; }

    void Until(playtest::Driver& driver, std::string_view path) {
        for (double left = 30; !TakesATap(path); left -= driver.FrameSeconds()) {
            if (left <= 0) throw std::runtime_error(fmt::format("{} never took a tap", path));
            Frame(driver);
        }
    }
};

std::vector<double> LaunchToPreRun() {
    const Clock::time_point start = Clock::now();
    const double processorStart = ProcessorSeconds();
    playtest::Options options;
    options.preferences = {kReturningPlayer};
    playtest::Driver driver(std::move(options));
    Stopwatch watch{.seen = SecondsSince(start), .processorStart = processorStart};
    watch.Until(driver, "PrepareWnd/StartBtn");
    return watch.Figures();
}

/// From the moment that the results take a tap, through that tap, to the next song's start button.
std::vector<double> ResultsToNextPreRun() {
    playtest::Options options;
    options.preferences = {kReturningPlayer};
    playtest::Driver driver(std::move(options));
    driver.Play("tap PrepareWnd/StartBtn\npilot on\nuntil SettlementWnd 200\npilot off");
    Stopwatch watch;
    watch.Until(driver, "SettlementWnd/GetBounsBtn");
    watch = {};
    const Clock::time_point tap = Clock::now();
    driver.Play("poke SettlementWnd/GetBounsBtn");
    watch.seen = std::max(SecondsSince(tap), 2 * driver.FrameSeconds());
    watch.waits = 2 * driver.FrameSeconds();
    watch.Until(driver, "PrepareWnd/StartBtn");
    return watch.Figures();
}

/// The medians of the seconds seen, of the game's own waits within them and of the processor time, each measured in a
/// fresh process. The counters show the last two.
struct FlowFigures {
    double seen = 0;
    double waits = 0;
    double processor = 0;
};

template <class Figures>
FlowFigures MeasureFlow(benchmark::State& state, Figures measure) {
    std::vector<double> seen, waits, processor;
    for (auto _ : state) {
        const std::vector<double> figures = InFreshProcess(measure);
        seen.push_back(figures.at(0));
        waits.push_back(figures.at(1));
        processor.push_back(figures.at(2));
    }
    const FlowFigures medians{Percentile(seen, 0.5), Percentile(waits, 0.5), Percentile(processor, 0.5)};
    state.counters["waits_s"] = medians.waits;
    state.counters["all_threads_cpu_ms"] = 1000 * medians.processor;
    return medians;
}

/// The game's own waits and loading frames take most of the launch by themselves, so the budget is for what the code
/// adds to them: starting the engine and the frames whose work outlasts their period. The whole is printed beside it.
void LaunchToAUsablePreRunWindow(benchmark::State& state) {
    const FlowFigures figures = MeasureFlow(state, LaunchToPreRun);
    state.counters["total_s"] = figures.seen;
    ReportBudget(state, figures.seen - figures.waits, 0.5, "s");
}
BENCHMARK(LaunchToAUsablePreRunWindow)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The flight of the diamonds, the loading frames and the wait before the game take longer by themselves than a player
/// would wait for the whole, so the budget is for what the code adds to them, and the whole is printed beside it.
void ResultsToTheNextPreRunWindow(benchmark::State& state) {
    const FlowFigures figures = MeasureFlow(state, ResultsToNextPreRun);
    state.counters["total_s"] = figures.seen;
    ReportBudget(state, figures.seen - figures.waits, 0.3, "s");
}
BENCHMARK(ResultsToTheNextPreRunWindow)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Megabytes of this process in memory now, and at most so far.
std::pair<double, double> ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double now = 0, most = 0;
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") status >> now;
        if (key == "VmHWM:") status >> most;
    }
    return {now / 1024, most / 1024};
}

/// What a player who takes each reward and declines each offer taps between one song and the next.
constexpr const char* kOnTheWayBack[] = {"ReviveWnd/NoTxt",     "SettlementWnd/GetBounsBtn",
                                         "GetRewardWnd/GetBtn", "GetRewardWnd/CloseBtn",
                                         "RateUsWnd/CloseBtn",  "GetDiamondWnd/GetDiamondPanel/CloseBtn"};

/// Plays songs one after another, as a player who neither revives nor doubles the reward would, and draws once a
/// second. Answers the memory after 10 and after 50 songs, and the most at any time.
std::vector<double> FiftySongs() {
    playtest::Options options;
    options.preferences = {kReturningPlayer};
    playtest::Driver driver(std::move(options));
    driver.pilotOn = true;
    double afterTen = 0;
    for (int song = 1; song <= 50; ++song) {
        driver.Play("tap PrepareWnd/StartBtn\ngone PrepareWnd");
        for (long frame = 1; !TakesATap("PrepareWnd/StartBtn"); ++frame) {
            if (frame > 400 * 60) throw std::runtime_error(fmt::format("song {} never came back", song));
            for (const char* button : kOnTheWayBack) {
                if (TakesATap(button)) driver.Play(fmt::format("poke {}", button));
            }
            driver.RunFrame();
            if (frame % 60 == 0) engine::Display::DrawOffscreen();
        }
        if (song == 10) afterTen = ResidentMegabytes().first;
    }
    const auto [afterFifty, most] = ResidentMegabytes();
    return {afterTen, afterFifty, most};
}

/// Both memory figures come from one such evening of play.
const std::vector<double>& FiftySongFigures() {
    static const std::vector<double> figures = InFreshProcess(FiftySongs);
    return figures;
}

void ResidentMemory(benchmark::State& state) {
    std::vector<double> figures;
    for (auto _ : state) figures = FiftySongFigures();
    state.counters["after_10_songs_MB"] = figures.at(0);
    state.counters["after_50_songs_MB"] = figures.at(1);
    ReportBudget(state, figures.at(2), 300, "MB");
}
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void GrowthOverFortySongs(benchmark::State& state) {
    std::vector<double> figures;
    for (auto _ : state) figures = FiftySongFigures();
    ReportBudget(state, 100 * (figures.at(1) / figures.at(0) - 1), 5, "%");
}
BENCHMARK(GrowthOverFortySongs)->Iterations(1)->Unit(benchmark::kMillisecond);

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

/// The shipped window loop, with a window that draws nowhere and a sound device that plays nothing, minimised at the
/// pre-run window. Answers the share of one core that it takes meanwhile.
std::vector<double> Minimised() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    game::LaunchOptions options;
    options.readSettingsFile = false;
    options.dataFolder = engine::DataFolder::Path();
    const engine::EngineScope scope(options);
    engine::Preferences::SetInt("my_is_first_start", 0);
    engine::Display::OpenWindow("Tempotide");
    game::Launch(options);

    double share = 0;
    std::thread away([&] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = ProcessorSeconds();
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        share = (ProcessorSeconds() - before) / SecondsSince(start);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    engine::RunWindowLoop();
    away.join();
    return {100 * share};
}

void MinimisedShareOfACore(benchmark::State& state) {
    std::vector<double> figures;
    for (auto _ : state) figures = InFreshProcess(Minimised);
    ReportBudget(state, figures.at(0), 1, "% of a core");
}
BENCHMARK(MinimisedShareOfACore)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
