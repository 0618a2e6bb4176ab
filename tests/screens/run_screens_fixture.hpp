/*
 * Runs the whole game with a run mode that builds no level and keeps count of the calls it gets.
 * Launch registers the mode under a name and starts the driver with that name; LaunchAndStart goes
 * on into a run. Tests then steer the mode through its public fields and read its counters through
 * Mode.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/gui/text.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "playtest/driver.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "support/engine.hpp"
#include "ui/view.hpp"

namespace game {

/// A mode with no level and no rider, which counts what the screens ask of it.
class CountingMode final : public RunMode {
public:
    TextAsset PrepareChart(SongData&, TextAsset chart) override { return chart; }
    /// Tells the analytics where it resets the counters and where it sets the run going.
    void Start(const std::function<void()>& onReset) override {
        // Events that the callback sends land between the two marks, so a test can read the order
        // from the analytics.
        ++starts;
        AnalyticHelper::FireEvent("mode_reset", std::nullopt);
        if (onReset) onReset();
        AnalyticHelper::FireEvent("mode_go", std::nullopt);
    }
    bool CanPause() const override { return true; }
    void SetPaused(bool) override {}
    void Revive() override { ++revives; }
    int Bet() const override { return bet; }
    SceneObject* Rider() const override { return rider; }
    bool IsOver() const override { return over; }

    // Stands in for a load: the request is counted and the song is handed back unchanged.
    SongPtr SongFor(SongPtr requested) override {
        ++loads;
        return requested;
    }

    // With holdsBuild set, the routine yields frame after frame and the loading stays open until
    // the test clears the flag. Otherwise it ends at once.
    Routine BuildLevel(Component&) override {
        while (holdsBuild) co_await NextFrame{};
    }

    int loads = 0;
    int starts = 0;
    int revives = 0;
    int bet = 1;
    bool holdsBuild = false;
    bool over = false;
    // A handle, so it turns false when the game destroys the rider, and tests can check for that.
    Handle<SceneObject> rider;
};

/// The whole game, in that mode.
class RunScreensFixture : public testing::Test {
protected:
    void Launch(std::vector<std::string> settings = {}) {
        // A static local, so the mode is registered once per process, however many tests call
        // Launch.
        static const bool registered = RunMode::Register<CountingMode>("counting");
        ASSERT_TRUE(registered);

        playtest::Options options;
        options.launch.mode = "counting";
        options.launch.settings = std::move(settings);
        driver.emplace(std::move(options));
    }

    void LaunchAndStart(std::vector<std::string> settings = {}) {
        Launch(std::move(settings));
        Play("tap GuideWnd/StartBtn\nuntil IngameWnd\nwait 1");
        // Getting into the first run may itself ask for a song, so the count starts again from
        // here.
        Mode().loads = 0;
    }

    void Play(std::string_view script) { driver->Play(script); }

    // The cast holds only while the counting mode is the current one, so Launch has to come first.
    static CountingMode& Mode() { return static_cast<CountingMode&>(RunMode::Current()); }
    static GameManager& Game() { return GameManager::Instance(); }
    static int Wallet() { return MyDataManager::DiamondCount.Get(); }
    static std::string TextOf(const View& view, const char* part) { return view.Part<Text>(part).GetText(); }

    std::optional<playtest::Driver> driver;
};

}  // namespace game
