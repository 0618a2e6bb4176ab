/*
 * Measures the import of a song, from an MP3 file to a written chart, while the game's frames keep
 * running. One benchmark sets the whole import against decoding the same file alone, and the other
 * reports the longest frame that a player would see meanwhile. Both use a generated recording that
 * is saved once per process.
 */
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "budget.hpp"
#include "diy/chart/basic_controller.hpp"
#include "engine/audio/audio_clip_load.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/storage/data_folder.hpp"
#include "support/audio.hpp"

namespace game {
namespace {

constexpr int kRuns = 5;

// The static initialiser makes the file on the first call. Both benchmarks call this before their
// loops, so synthesis and encoding are never timed.
const std::string& ThreeMinuteMp3() {
    static const std::string path = [] {
        support::Recording song(180);
        song.AddTone(110, 0.2f).AddTone(660, 0.1f).AddHitsEvery(0.25);
        // Hiss, different on either side, gives the file the bit rate of real music.
        RandomSource hiss(1);
        // Scaling to 0.8 leaves headroom for the hiss, and the fixed seed gives the same samples
        // on each run.
        for (float& sample : song.samples) sample = 0.8f * sample + hiss.Range(-0.02f, 0.02f);
        return song.Save(DataFolder::Path("song.mp3"), support::kMp3);
    }();
    return path;
}

void Decode(const std::string& path) {
    AudioDecoder decoder(AudioClip::FromFile(path));
    std::vector<float> chunk(8192);
    while (decoder.Read(chunk) > 0) benchmark::DoNotOptimize(chunk);
}

/// Answers the longest frame, in milliseconds. A step that takes a minute has failed.
double Import(const std::string& path) {
    double longest = 0;
    const auto framesUntil = [&](const auto& done, std::string_view step) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) throw std::runtime_error(fmt::format("{} never ended", step));
            // Only the frame itself counts towards the longest; the pause after it adds to the
            // total import time alone.
            longest = std::max(longest, MeasureMs([] { RunFrame(Time::kLongestStep); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const AudioClipLoad load(path);
    framesUntil([&] { return load.Done(); }, "the loading");
    // The clip is asked for only once loading is done. The chart state is then read afresh before
    // each frame until it leaves Writing.
    const auto chart = BasicController::Instance().SetAudioClip(load.Clip());
    framesUntil([&] { return *chart != ChartState::Writing; }, "the analysis");
    if (*chart != ChartState::Written) throw std::runtime_error("the import wrote no chart");
    return longest;
}

void FileToChartAgainstDecodingAlone(benchmark::State& state) {
    const std::string& path = ThreeMinuteMp3();
    double decoding = INFINITY;
    double importing = INFINITY;
    for (auto _ : state) {
        // The least of the five runs is kept on both sides, since other work on the machine can
        // only add time. Starting from infinity lets the first run replace it.
        decoding = std::min(decoding, MeasureMs([&] { Decode(path); }));
        importing = std::min(importing, MeasureMs([&] { Import(path); }));
    }
    state.counters["decode_ms"] = decoding;
    state.counters["import_ms"] = importing;
    ReportBudget(state, importing / decoding, 3, "times");
}

void LongestFrameOfAnImport(benchmark::State& state) {
    const std::string& path = ThreeMinuteMp3();
    double longest = 0;
    for (auto _ : state) longest = std::max(longest, Import(path));
    ReportBudget(state, longest, 50, "ms");
}

BENCHMARK(FileToChartAgainstDecodingAlone)->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(LongestFrameOfAnImport)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
