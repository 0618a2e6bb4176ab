/*
 * Runs the game inside a test: a launch builds a driver around one chosen song, and the helpers
 * then tap through windows or step frames until the game's singletons show a wanted state. A
 * launch has to come first, since the stepping helpers dereference `driver`. Meanwhile a listener
 * on the driver's trace gathers the deaths and landing errors that a test reads after its run.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/resources.hpp"
#include "gameplay/player/player_manager.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_windows.hpp"
#include "playtest/driver.hpp"
#include "support/engine.hpp"

namespace game {

/// The ids in tests/fixtures/run/tables/songdata.txt.
enum FixtureSong { kShort = 1, kNoAudio, kDisc, kBarrier, kBar, kLanes, kEverything, kNoPieces, kNoChart, kMarathon };

/// The whole game, with a record of its landings and deaths.
class RunFixture : public testing::Test {
protected:
    void Launch(int songId, double framesPerSecond = 60, std::vector<std::string> preferences = {}) {
        preferences.push_back("CurrentSongData_Id=" + std::to_string(songId));
        playtest::Options options;
        options.framesPerSecond = framesPerSecond;
        options.preferences = std::move(preferences);
        options.launch.assetFolders = assetFolders;
        driver.emplace(std::move(options));
        // Values are read by position and type: a death carries a string first, a landing two
        // doubles, and std::get throws on another type. `m_life` is declared after the records
        // written here, so it is destroyed before them.
        driver->trace.Recorded.Connect(m_life, [this](const std::string& event, const playtest::Trace::Values& values) {
            if (event == "death") deaths.push_back(std::get<std::string>(values[0].second));
            if (event != "landing") return;
            const double note = std::get<double>(values[0].second);
            // Early and late landings count alike: a note at 1500 met at 1488 or 1512 gives 12.
            const double error = std::abs(std::get<double>(values[1].second) - note);
            worstLandingMs = std::max(worstLandingMs, error);
            if (note >= lateNoteMs) worstLateLandingMs = std::max(worstLateLandingMs, error);
            ++landings;
        });
    }

    void LaunchFixture(int songId, double framesPerSecond = 60, std::vector<std::string> preferences = {}) {
        // Has to precede Launch, which copies the folders into the options.
        assetFolders.push_back(Resources::ShareFolder() + "/fixtures/run");
        Launch(songId, framesPerSecond, std::move(preferences));
    }

    void StartRun(const std::string& window = "GuideWnd") {
        driver->Play("tap " + window + "/StartBtn");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(driver->RunUntil([] { return GameController::Instance().IsPlay; }, 1));
    }

    void Revive() { driver->Play("tap ReviveWnd/ContinueBtn\ntap ReadyWnd/StartBtn 60"); }

    bool RunToMoment(double songSeconds) {
        return driver->RunUntil([=] { return GameController::Instance().GameTimer >= songSeconds; }, 200);
    }

    /// True if the run came to its end rather than to a death.
    bool RunToEnd() {
        // The wait's own result is dropped, so false also covers a run that reached neither state
        // within the limit.
        driver->RunUntil([] { return Mover().isOver || Mover().isDead; }, 200);
        return Mover().isOver;
    }

    // Looked up at each call, so a test that loads another song reaches the current player.
    static QV::Player& Player() { return *QV::PlayerManager::Instance().CurrentPlayer; }
    static PlayerMove& Mover() { return *Player().playerMove; }
    static GameManager& Manager() { return GameManager::Instance(); }
    static bool IsOpen(RunWindow window) { return RunWindows::Get().IsOpen(window); }

    std::vector<std::string> assetFolders;
    std::optional<playtest::Driver> driver;
    std::vector<std::string> deaths;
    int landings = 0;
    double worstLandingMs = 0;
    /// The worst of the landings on notes from `lateNoteMs` on.
    double lateNoteMs = 0;
    double worstLateLandingMs = 0;

private:
    Owner m_life;
};

}  // namespace game
