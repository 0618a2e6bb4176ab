/*
 * Times ball mode on a synthetic three-minute chart, first generating its roads and then stepping
 * frames while the ball rolls along them. Both benchmarks play a driver up to GuideWnd, set the
 * tempo in the shared GameManager and feed the same chart to the RoadManager singleton. Because
 * that state is shared, each clears the old roads before it generates new ones.
 */
#include <algorithm>
#include <vector>

#include "budget.hpp"
#include "engine/scene/scene.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "legacy_modes/ball_runner/road_pieces.hpp"
#include "playtest/driver.hpp"

namespace game::ball {
namespace {

constexpr float kBpm = 200;
// One beat at kBpm: 60000 / 200 = 300 ms. Change the two together, or the chart's beats no longer
// match the tempo given to the game.
constexpr int kBeatMs = 300;
constexpr int kSongMs = 180'000;

/// Three minutes at 200 beats a minute: roads of 16 beats a beat apart, a note on every beat, and a block on every
/// fourth, which comes to about 14,000 lane pieces.
std::string LongBallChart() {
    std::string text = "A chart\nType\tPath\tStartTime\tEndTime\tLine1\tLine2\tLine3\tLine0\n";
    // Starts lie 5100 ms apart, from 2000 to 170300, which makes 34 roads.
    for (int start = 2000; start + 16 * kBeatMs < kSongMs; start += 17 * kBeatMs) {
        text += fmt::format("3\t{}\t0\t0\t0\t0\t0\t0\n", start);
        for (int beat = 1; beat < 16; ++beat) {
            const int lane = beat % 3;
            // On Line2 a note wins over a block: beat 8 writes 0, 1301, 1101, but beat 4 falls on
            // lane 1 and writes 0, 1101, 0.
            text += fmt::format("1\t0\t{}\t0\t{}\t{}\t{}\t0\n", start + beat * kBeatMs, lane == 0 ? 1101 : 0,
                                lane == 1 ? 1101 : (beat % 4 == 0 ? 1301 : 0), lane == 2 ? 1101 : 0);
        }
        text += fmt::format("2\t{}\t0\t0\t0\t0\t0\t0\n", start + 16 * kBeatMs);
    }
    return text;
}

int LanePieces() {
    int pieces = 0;
    for (const Handle<IRoad>& road : RoadManager::Instance().Roads) pieces += kLaneCount * road->RoadBlockGos.size();
    return pieces;
}

void BuildThreeMinutesAt200Bpm(benchmark::State& state) {
    playtest::Driver driver{playtest::Options{}};
    driver.Play("until GuideWnd");
    GameManager& game = GameManager::Instance();
    game.CurrentSongData()->BPM = kBpm;
    game.CurrentBpm = kBpm / 60000;
    const TextAsset chart = MakeTextAsset(LongBallChart());

    double totalMs = 0;
    for (auto _ : state) {
        // Clearing and the frame after it stay outside the timed call, so the figure is for
        // generation alone.
        RoadManager::Instance().Clear();
        driver.RunFrame();
        totalMs += MeasureMs([&] { RoadManager::Instance().GeneratorByNote(chart); });
    }
    state.counters["lane_pieces"] = LanePieces();
    ReportBudget(state, totalMs / state.iterations(), 500, "ms");
}
BENCHMARK(BuildThreeMinutesAt200Bpm)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A frame of one physics step, while the ball rolls down the same level: the route's move, the clock, the
/// judgement and the contacts with whatever is near the ball.
void StepThreeMinutesAt200Bpm(benchmark::State& state) {
    playtest::Options options;
    options.launch.mode = "ball";
    playtest::Driver driver(std::move(options));
    driver.Play("until GuideWnd");
    GameManager& game = GameManager::Instance();
    game.CurrentSongData()->BPM = kBpm;
    game.CurrentBpm = kBpm / 60000;
    PlayerMgr::Instance().DestroyPlayer();
    RoadManager::Instance().Clear();
    RoadManager::Instance().GeneratorByNote(MakeTextAsset(LongBallChart()));
    PlayerMgr::Instance().LoadPlayer(PlayerMgr::ActorInUse());
    driver.RunFor(1);
    Player& ball = *PlayerMgr::Instance().CurrentPlayer;
    ball.SetAutoRun(true);
    ball.StartGame();
    driver.RunUntil([&] { return ball.CanMove(); }, 5);

    std::vector<double> times;
    for (auto _ : state) times.push_back(MeasureMs([&] { driver.RunFrame(0.02); }));
    // A ball at rest has less to do in a frame, so the run fails rather than report a flattering
    // time.
    if (!ball.CanMove()) state.SkipWithError("the ball stopped");
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["pass_time_s"] = ball.PassTime();
    ReportBudget(state, times[times.size() * 95 / 100], 1, "ms");
}
// 3000 steps of 0.02 s roll for 60 s, well within the three-minute level.
BENCHMARK(StepThreeMinutesAt200Bpm)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::ball
