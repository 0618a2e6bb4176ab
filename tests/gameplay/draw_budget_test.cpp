/*
 * Plays a whole song with the driver's pilot on and draws one small offscreen frame after each
 * half second of play. The highest draw call and triangle counts are kept and printed, but only
 * the draw calls have a limit.
 */
#include <fmt/core.h>

#include "engine/render/display.hpp"
#include "gameplay/run_fixture.hpp"

namespace game {
namespace {

class DrawBudget : public RunFixture, public testing::WithParamInterface<int> {};

TEST_P(DrawBudget, NoFrameOfASongTakesMoreThan150Calls) {
    Launch(GetParam());
    StartRun();
    driver->pilotOn = true;

    Display::FrameStats most;
    for (double played = 0; !IsOpen(RunWindow::Results); played += 0.5) {
        // Bounds the loop by played time, so a run that gets stuck fails instead of hanging the
        // suite.
        ASSERT_LT(played, 300) << "the run never reached its results";
        driver->RunFor(0.5);
        ASSERT_TRUE(deaths.empty());
        Display::DrawOffscreen(54, 96);
        most.drawCalls = std::max(most.drawCalls, Display::LastFrame().drawCalls);
        most.triangles = std::max(most.triangles, Display::LastFrame().triangles);
    }
    fmt::print("At most {} draw calls and {} triangles.\n", most.drawCalls, most.triangles);
    EXPECT_LE(most.drawCalls, 150);
}

// The hardest song of each scene.
INSTANTIATE_TEST_SUITE_P(Scenery, DrawBudget, testing::Values(6, 8, 9, 10), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
