#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/hair_runner/hair_mode.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/score_board.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"
#include "playtest/driver.hpp"
#include "support/engine.hpp"

namespace game::hair {
namespace {

/// The whole game in the hair runner's mode, asked for a song that has no chart of the mode's own.
class HairGame : public testing::Test {
protected:
    void SetUp() override {
        playtest::Options options;
        options.launch.mode = "hair";
        options.preferences = {"CurrentSongData_Id=2"};
        driver.emplace(std::move(options));
        ASSERT_TRUE(driver->RunUntil([] { return GameManager::Instance().CompleteInitMp3; }, 30));
        driver->RunFor(1);
    }

    std::optional<playtest::Driver> driver;
};

TEST_F(HairGame, PlaysItsOwnSongAndLaysItsRoadToTheLastRow) {
    EXPECT_EQ(GameManager::Instance().CurrentSongData()->Note, HairMode::kOwnSong);
    const auto& rows = PlayerController::Instance->Notes();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(GameController::Instance().SongEndTime, rows.back()->StartTime);

    // The last row at 27 778 ms lies at 277.78: pieces up to 280, and the finish where the last one ends.
    const SpawnItem& spawner = *SpawnItem::Instance;
    EXPECT_EQ(spawner.LaidPieces.size(), 71u);
    EXPECT_NEAR(spawner.CurrentRoadFinish->Position().z, 280.5f, 1e-3);

    // Two rows of three holes each.
    size_t holes = 0;
    for (const auto& [z, lanes] : spawner.HoleOutDic) holes += lanes.size();
    EXPECT_EQ(holes, 6u);

    // The boards stand at the finish's front edge, every one of them placed.
    const ScoreBoard& boards = *ScoreBoard::Instance;
    EXPECT_GT(boards.Object().Position().z, 290);
    EXPECT_NE(boards.GetScorePosition(100), Vec3{});
}

TEST_F(HairGame, ASecondSongLaysItsLevelAfreshWithNothingOfTheFirstLeft) {
    // What the clock holds of a level that has just been built, before she has run.
    const auto held = [] {
        const GameController& clock = GameController::Instance();
        return std::tuple(clock.Object().ChildCount(), clock.NeedRecyleContent->ChildCount(),
                          clock.MoveStageTrs->ChildCount());
    };
    const auto first = held();
    driver->Play(R"(
tap GuideWnd/StartBtn
pilot on
until SettlementWnd 200
tap SettlementWnd/GetBounsBtn
until PrepareWnd
gone DownloadWnd
wait 1
)");
    EXPECT_EQ(held(), first);
}

TEST_F(HairGame, TheDevelopersAutoRunSteersHerToTheHairOfEachRow) {
    MyDataManager::isAutoRun = true;
    driver->Play("tap GuideWnd/StartBtn");
    const SceneObject& body = *PlayerController::Instance->GetControllerPlayer();
    // The hair moves from the middle lane to the next one on the right at 5 556 ms; she goes half a second ahead.
    ASSERT_TRUE(driver->RunUntil([] { return GameController::Instance().GameTimer > 4.9; }, 10));
    EXPECT_NEAR(body.LocalPosition().x, 0, 1e-3);
    ASSERT_TRUE(driver->RunUntil([] { return GameController::Instance().GameTimer > 5.5; }, 10));
    EXPECT_NEAR(body.LocalPosition().x, 1, 1e-3);
}

TEST(HairModeCharts, TakesOnlyChartsInItsOwnLayout) {
    HairMode mode;
    SongData song;
    song.Note = "first_splash";
    EXPECT_EQ(mode.ChartName(song), "hair_first_splash");
    EXPECT_EQ(mode.PrepareChart(song, MakeTextAsset("StartTime\tType\tStartEnd\n0\t1\tstart\n")), nullptr);
    const TextAsset chart = MakeTextAsset("Time\nStartTime\tLine\tStair\n100\t0,0,1101,0,0\t0,0,0,0,0\n");
    EXPECT_EQ(mode.PrepareChart(song, chart), chart);
}

}  // namespace
}  // namespace game::hair
