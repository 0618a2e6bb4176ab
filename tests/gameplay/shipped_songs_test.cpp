/*
 * Plays songs 1 to 10 twice each, once with the driver's pilot on and once with nobody steering.
 * SetUp launches the song and starts the run, so each test begins with a run under way.
 */
#include <fmt/core.h>

#include "gameplay/run/run_mode.hpp"
#include "gameplay/run_fixture.hpp"

namespace game {
namespace {

class RunSong : public RunFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Launch(GetParam());
        StartRun();
        ASSERT_EQ(Manager().CurrentSongData()->SongId, GetParam());
    }
};

TEST_P(RunSong, ThePilotEarnsThreeStarsAndTheTopMultiplier) {
    driver->pilotOn = true;
    ASSERT_TRUE(RunToEnd()) << deaths.at(0) << " at " << GameController::Instance().GameTimer << " s";
    fmt::print("Score {}; the worst of {} landings was {:.1f} ms off.\n", Manager().Score, landings, worstLandingMs);
    EXPECT_EQ(Manager().StarCount(), 3);
    EXPECT_EQ(RunMode::Current().Bet(), 6);
    EXPECT_LT(worstLandingMs, 20);
}

TEST_P(RunSong, AnIdleRiderSurvivesOnlyTheFirst) {
    // Song 1 has to be survived without steering, while songs 2 to 10 have to end in a failed run.
    EXPECT_EQ(RunToEnd(), GetParam() == 1);
    EXPECT_LT(RunMode::Current().Bet(), 6) << "the top multiplier has to be earned";
    fmt::print("Score {} after {:.0f} s.\n", Manager().Score, GameController::Instance().GameTimer);
}

INSTANTIATE_TEST_SUITE_P(RunShipped, RunSong, testing::Range(1, 11), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
