/*
 * Builds a three-minute song out of computed hops, plays it at 30, 60 and 144 frames a second and
 * checks how far landings fall from their notes. SetUp writes chart and sound into a temporary
 * asset folder, counts the hops and starts the run. The tests then let it play or disturb it with
 * pauses, uneven frames or deaths, and compare landings with hops.
 */
#include <fmt/core.h>

#include <array>
#include <filesystem>

#include "engine/core/random.hpp"
#include "engine/storage/file_system.hpp"
#include "gameplay/run_fixture.hpp"
#include "support/audio.hpp"

namespace game {
namespace {

constexpr double kToleranceMs = 20;
constexpr int kLastHopMs = 178'000;

/// Three minutes of hops of many lengths, rising and falling. Every fortieth disc is off to the side.
class RunTiming : public RunFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Nine gaps and eight heights share no common factor, so every gap meets every height
        // within 72 hops.
        constexpr std::array kGapsMs{500, 250, 333, 1000, 417, 500, 750, 268, 611};
        constexpr std::array kHeights{1, 2, 3, 4, 4, 2, 2, 0};
        std::string chart = "Marathon\nStartTime\tType\tStartEnd\tHigh\tMove\n0\t1\tstart\t1\t0\n2000\t1\tend\t1\t0\n";
        int ms = 2000;
        for (; ms < kLastHopMs; ++hops) {
            ms += kGapsMs[hops % kGapsMs.size()];
            // Hop 279 needs both conditions: 279 % 7 is 6, which alone would make it kind 1, but
            // 279 % 40 is 39, a disc off to the side, so it stays kind 2.
            const int kind = hops % 7 == 6 && hops % 40 != 39 ? 1 : 2;
            chart += fmt::format("{}\t{}\tsingle\t{}\t{}\n", ms, kind, kHeights[hops % kHeights.size()],
                                 hops % 40 == 39 ? 1 : 0);
        }
        chart += fmt::format("{}\t1\tstart\t1\t0\n{}\t1\tend\t1\t0\n", ms + 500, ms + 1500);
        // The closing start row is landed on as well, so it counts as one more hop.
        ++hops;

        const std::string folder = assetFolders.emplace_back(support::TemporaryFolder());
        ASSERT_TRUE(WriteFileAtomically(folder + "/Notes/marathon.txt", chart));
        std::filesystem::create_directories(folder + "/Sounds/Songs");
        support::Recording(190, 8000, 1).Save(folder + "/Sounds/Songs/marathon.wav", support::kWav);
        lateNoteMs = kLastHopMs - 20'000;
        LaunchFixture(kMarathon, GetParam());
        StartRun();
    }

    void TearDown() override {
        fmt::print("The worst landing was {:.1f} ms off its note, and {:.1f} ms in the last 20 s.\n", worstLandingMs,
                   worstLateLandingMs);
    }

    int hops = 0;
};

TEST_P(RunTiming, EveryLandingOfThreeMinutesIsOnItsNote) {
    driver->pilotOn = true;
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(landings, hops);
    EXPECT_LT(worstLandingMs, kToleranceMs);
    EXPECT_GT(worstLateLandingMs, 0) << "the last hops were not timed";
}

TEST_P(RunTiming, PausesStallsAndSpellsInTheBackgroundDoNotAddUp) {
    driver->pilotOn = true;
    // The rounds begin at 3.3, 23.9, 44.5, 65.1 and 85.7, so a small slip in each would have added
    // up by the end.
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(RunToMoment(3.3 + round * 20.6));
        driver->Play("tap IngameWnd/PauseBtn\nwait 1.37\ntap PauseWnd/StartBtn\nwait 1.1\nstall 400\nwait 0.9");
        driver->Play("background 3");
    }
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(landings, hops);
    EXPECT_LT(worstLandingMs, kToleranceMs);
}

TEST_P(RunTiming, UnevenFramesMissNoNote) {
    driver->pilotOn = true;
    RandomSource jitter(7);
    for (double played = 0; Mover().IsRunning();) {
        ASSERT_LT(played, 400) << "the run never ended";
        // At 30 fps a frame of 33 ms becomes anything from about 7 to 60 ms. The fixed seed
        // repeats the same sequence.
        const double frame = driver->FrameSeconds() * jitter.Range(0.2f, 1.8f);
        driver->RunFrame(frame);
        played += frame;
    }
    EXPECT_EQ(landings, hops);
    EXPECT_LT(worstLandingMs, kToleranceMs);
}

TEST_P(RunTiming, RevivesDoNotAddUp) {
    for (int round = 0; round < 4; ++round) {
        ASSERT_FALSE(RunToEnd());
        Revive();
    }
    driver->pilotOn = true;
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(deaths, std::vector<std::string>(4, "Yuanpan"));
    EXPECT_GE(landings, hops - 4) << "only a hop that ends in a death may go without a landing";
    EXPECT_LT(worstLandingMs, kToleranceMs);
}

INSTANTIATE_TEST_SUITE_P(RunAtFps, RunTiming, testing::Values(30, 60, 144), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
