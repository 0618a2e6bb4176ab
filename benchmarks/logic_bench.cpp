#include <filesystem>
#include <fstream>
#include <sstream>

#include "budget.hpp"
#include "engine/core/resources.hpp"
#include "playtest/driver.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1200;
constexpr double kTenMinutesMs = 600'000;

/// The densest chart, played over and over for ten minutes, in a folder that stands before the built-in assets.
std::string TenMinuteChartFolder() {
    std::ifstream source(engine::Resources::ShareFolder() + "/generated/Notes/hyperwave.txt");
    std::vector<std::string> head;
    std::vector<std::pair<double, std::string>> rows;
    for (std::string line; std::getline(source, line);) {
        const size_t tab = line.find('\t');
        double ms = 0;
        std::istringstream number(line.substr(0, tab));
        if (tab != line.npos && number >> ms && number.eof()) {
            rows.emplace_back(ms, line.substr(tab));
        } else {
            head.push_back(line);
        }
    }
    if (rows.empty()) throw std::runtime_error("the densest chart has no notes");

    const fs::path folder = fs::temp_directory_path() / fmt::format("tempotide-long-chart-{}", getpid());
    fs::create_directories(folder / "Notes");
    std::ofstream chart(folder / "Notes/hyperwave.txt");
    for (const std::string& line : head) chart << line << '\n';
    // One beat of the song's tempo between the end of one copy and the start of the next.
    const double period = rows.back().first + (rows.back().first - rows[rows.size() - 2].first);
    for (double offset = 0; offset + period <= kTenMinutesMs; offset += period) {
        for (const auto& [ms, rest] : rows) chart << std::lround(offset + ms) << rest << '\n';
    }
    return folder.string();
}

/// Milliseconds of logic in each of 20 seconds of frames of a run of the densest song, in its busiest scene.
std::vector<double> LogicFrameTimes(bool tenMinutes) {
    playtest::Options options;
    options.preferences = {"CurrentSongData_Id=10"};
    const std::string folder = tenMinutes ? TenMinuteChartFolder() : "";
    if (tenMinutes) options.launch.assetFolders = {folder};
    playtest::Driver driver(std::move(options));
    driver.Play("tap GuideWnd/StartBtn\npilot on\nuntil IngameWnd");

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) times.push_back(MeasureMs([&] { driver.RunFrame(); }));
    // The pilot may not have fallen meanwhile: a run that ended would be cheaper to step.
    driver.Play("until IngameWnd 0");
    if (tenMinutes) fs::remove_all(folder);
    return times;
}

void LogicOfAFrame(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) times = InFreshProcess([] { return LogicFrameTimes(false); });
    state.counters["worst_ms"] = *std::ranges::max_element(times);
    ReportBudget(state, Percentile(times, 0.5), 0.3, "ms");
}
BENCHMARK(LogicOfAFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void WorstLogicOfAFrame(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) times = InFreshProcess([] { return LogicFrameTimes(false); });
    ReportBudget(state, *std::ranges::max_element(times), 4, "ms");
}
BENCHMARK(WorstLogicOfAFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void LogicWithATenMinuteChart(benchmark::State& state) {
    double ratio = 0;
    for (auto _ : state) {
        const double usual = Percentile(InFreshProcess([] { return LogicFrameTimes(false); }), 0.5);
        const double longer = Percentile(InFreshProcess([] { return LogicFrameTimes(true); }), 0.5);
        state.counters["ten_minute_median_ms"] = longer;
        ratio = longer / usual;
    }
    ReportBudget(state, ratio, 1.2, "times");
}
BENCHMARK(LogicWithATenMinuteChart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
