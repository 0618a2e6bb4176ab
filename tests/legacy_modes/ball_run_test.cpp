#include <gtest/gtest.h>

#include "content/sound_manager.hpp"
#include "content/text_asset.hpp"
#include "diy/chart/diy_notes_writer.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/message_bus.hpp"
#include "engine/scene/template.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/diy_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/ball_runner/ball_mode.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "legacy_modes/ball_runner/road_pieces.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"
#include "legacy_modes/ball_runner/triggers.hpp"
#include "playtest/driver.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "support/tables.hpp"

namespace game::ball {
namespace {

/// The whole game in the ball mode, on its own song.
class BallRun : public testing::Test {
protected:
    void Launch(std::vector<std::string> preferences = {}) {
        playtest::Options options;
        options.launch.mode = "ball";
        options.preferences = std::move(preferences);
        driver.emplace(std::move(options));
    }

    void StartRun(const std::string& window = "GuideWnd") {
        driver->Play("tap " + window + "/StartBtn");
        ASSERT_TRUE(driver->RunUntil([] { return Ball().CanMove(); }, 5));
    }

    bool RunToPassTime(float seconds) {
        return driver->RunUntil([=] { return Ball().PassTime() >= seconds; }, 200);
    }

    static Player& Ball() { return *PlayerMgr::Instance().CurrentPlayer; }
    static RoadManager& Level() { return RoadManager::Instance(); }

    std::optional<playtest::Driver> driver;
};

TEST_F(BallRun, ThePilotTouchesEveryNoteAndTheBallEndsInTheTurntable) {
    Launch();
    std::vector<std::pair<int, float>> landings;
    Owner watch;
    driver->RunUntil([] { return PlayerMgr::Instance().CurrentPlayer.Get() != nullptr; }, 30);
    Ball().OnFallComplete.Connect(watch, [&] { landings.emplace_back(Ball().CurrentRoadNumber(), Ball().PassTime()); });
    StartRun();
    driver->Play("pilot on\nuntil SettlementWnd 200");

    const int notes = static_cast<int>(Level().SoundPointRingDataLink.size());
    EXPECT_EQ(GameManager::Instance().HitSoundPointNum, notes);
    EXPECT_GT(GameManager::Instance().ScoreMul, 1) << "a sector of the turntable, not the wall behind it";
    EXPECT_TRUE(Ball().HasWon());

    // One landing on each road, and one more where the lane ramp throws the ball up and back onto its own road.
    ASSERT_EQ(landings.size(), Level().Roads.size() + 1);
    std::erase_if(landings, [last = 0](const auto& landing) mutable {
        return std::exchange(last, landing.first) == landing.first;
    });
    ASSERT_EQ(landings.size(), Level().Roads.size());

    // From the road after the intro on, each road is reached 50 ms after its first row. Roads end on whole units, a
    // 14.4th of a second at this tempo, so the fall may begin up to that much early or half that late.
    for (size_t i = 2; i < landings.size(); ++i) {
        const IRoad& road = *Level().Roads[i];
        const float due = static_cast<float>(road.FirstRoadRingData->Path + GameManager::NextRoadLandTimeOffset) / 1000;
        EXPECT_EQ(landings[i].first, road.Number);
        EXPECT_NEAR(landings[i].second, due, 0.07) << "road " << road.Number;
    }
}

TEST_F(BallRun, ARevivePutsTheBallBackAtTheLastGroundRowTwoSecondsBefore) {
    Launch();
    StartRun();
    ASSERT_TRUE(RunToPassTime(10));
    StopGameAndRevive();
    ASSERT_TRUE(RunWindows::Get().IsOpen(RunWindow::Revive));
    ASSERT_FALSE(Ball().CanMove());

    // 108 beats a minute is 14.4 units a second. Two seconds before 10 s the last note on the road is at 7778 ms.
    const float old = Ball().PassTime();
    const float routeZ = Level().routeParent->Object().LocalPosition().z;
    Ball().Revive();
    EXPECT_FLOAT_EQ(Ball().PassTime(), 7.778f);
    EXPECT_NEAR(Level().routeParent->Object().LocalPosition().z, routeZ + (old - 7.778f) * 14.4f, 1e-3);
    EXPECT_NEAR(Level().routeParent->Object().LocalPosition().z, -7.778f * 14.4f, 0.05);
    // On the first song road, 8 below the intro: 0.5 + 0.5 - 0.01 above it, and 5 more to fall from.
    EXPECT_NEAR(Ball().Object().LocalPosition().y, -8 + 0.99f + 5, 1e-4);
    EXPECT_EQ(Ball().Object().LocalPosition().z, 0);
    EXPECT_TRUE(Ball().CanFall());

    // It drops back, and the clock and the music start again from there.
    ASSERT_TRUE(driver->RunUntil([] { return Ball().CanMove(); }, 3));
    EXPECT_NEAR(Ball().PassTime(), 7.778f, 0.021);
    EXPECT_TRUE(SoundManager::Instance().GetIsPlaying());
}

TEST_F(BallRun, ANoteLeftBehindByATenthOfASecondIsMissed) {
    Launch();
    StartRun();
    const int wallet = MyDataManager::DiamondCount.Get();
    // Left in the middle lane, the ball touches the four notes there from 4444 ms on, and not the one on the right at
    // 6667 ms: that one is expected until 6767 ms, and then the next one is.
    const auto expected = [] { return RingDataManager::GetStartTime(***Ball().CurrentNeedHitSoundPoint()); };
    ASSERT_TRUE(RunToPassTime(6.74f));
    EXPECT_EQ(GameManager::Instance().HitSoundPointNum, 4);
    EXPECT_EQ(GameManager::Instance().Score, 0) << "a note that is touched pays nothing";
    EXPECT_EQ(MyDataManager::DiamondCount.Get(), wallet);
    EXPECT_EQ(expected(), 6667);
    ASSERT_TRUE(RunToPassTime(6.8f));
    EXPECT_EQ(expected(), 7778);
    EXPECT_EQ(GameManager::Instance().HitSoundPointNum, 4);
}

TEST_F(BallRun, TheStoredLatencyStartsTheSongLateOrFurtherIn) {
    // 300 ms of latency: the song waits until the clock reaches 0.3 s, and starts from its beginning.
    Launch({"MusicDelayTime=300"});
    StartRun();
    EXPECT_FALSE(SoundManager::Instance().GetIsPlaying());
    ASSERT_TRUE(RunToPassTime(0.34f));
    ASSERT_TRUE(SoundManager::Instance().GetIsPlaying());
    EXPECT_NEAR(SoundManager::Instance().audioSource->Time(), Ball().PassTime() - 0.3, 0.03);
}

TEST_F(BallRun, AnEarlyLatencyStartsTheSongAtOnceThatFarIn) {
    Launch({"MusicDelayTime=-300"});
    StartRun();
    ASSERT_TRUE(SoundManager::Instance().GetIsPlaying());
    EXPECT_NEAR(SoundManager::Instance().audioSource->Time(), Ball().PassTime() + 0.3, 0.03);
}

TEST_F(BallRun, AStoppedBallNeitherFallsLaterNorDiesTwice) {
    Launch();
    StartRun();
    ASSERT_TRUE(RunToPassTime(3));
    // Steer off the side, and die before the delayed fall begins.
    Ball().Object().Translate(kRight * 2.5f);
    driver->RunFor(0.1);
    StopGameAndRevive();
    const int deaths = GameManager::Instance().DieNum;
    const float y = Ball().Object().LocalPosition().y;
    driver->RunFor(1);
    EXPECT_FALSE(Ball().CanFall());
    EXPECT_EQ(Ball().Object().LocalPosition().y, y);
    EXPECT_EQ(GameManager::Instance().DieNum, deaths);
}

TEST_F(BallRun, ARevivePastTheFirstRoadsFallBoxLeavesTheCameraWhereItIs) {
    Launch();
    StartRun();
    ASSERT_TRUE(RunToPassTime(10));
    // Drop the ball into the intro's fall box, well after the rows of later roads have gone by.
    SceneObject* fallBox = nullptr;
    for (const Handle<SceneObject>& piece : Level().Roads.front()->ObstacleList) {
        if (piece && piece->Get<RoadFall>()) fallBox = piece.Get();
    }
    ASSERT_NE(fallBox, nullptr);
    Ball().Object().SetPosition(fallBox->Get<BoxCollider>()->WorldShape().centre);
    NoteTeleport();
    ASSERT_TRUE(driver->RunUntil([] { return RunWindows::Get().IsOpen(RunWindow::Revive); }, 1));
    ASSERT_EQ(Ball().CurrentRoad(), Level().Roads.front().Get());

    // The rows it goes back to lie on a later road, and the first road has none before it to turn the camera to.
    const float anchorX = PlayerMgr::Instance().GudingTmp->m_localPosX;
    Ball().Revive();
    EXPECT_EQ(PlayerMgr::Instance().GudingTmp->m_localPosX, anchorX);
    EXPECT_EQ(Ball().Object().LocalPosition().x, anchorX);
    EXPECT_TRUE(Ball().CanFall());
}

TEST_F(BallRun, TheBendComesInToTheEyeAndGoesBackOutAfterItsEndTime) {
    Launch();
    StartRun();
    ASSERT_TRUE(RunToPassTime(4));
    float& start = RenderSettings::Current().bendStart;
    start = 10;
    GameManager::Instance().Start(PlayerTriggerCurvedStart::OpenLeftRight(6000));
    // At 14.4 units a second, four seconds into the run, it comes in about 58 units a second: a step at once, and six
    // more in a tenth of a second at 60 frames a second.
    driver->RunFor(0.1);
    EXPECT_NEAR(start, 10 - 7.0f / 60 * 4.05f * 14.4f, 0.2f);
    ASSERT_TRUE(driver->RunUntil([&] { return start <= 0; }, 1));
    driver->RunFor(0.5);
    EXPECT_LE(start, 0) << "held until 6 s";
    ASSERT_TRUE(RunToPassTime(6));
    ASSERT_TRUE(driver->RunUntil([&] { return start >= 120; }, 10));
    const float out = start;
    driver->RunFor(0.5);
    EXPECT_EQ(start, out) << "and left there";
}

TEST_F(BallRun, TheHudPutsBackTheFallAndFlightItNotedWhenToldTheRunGoesOn) {
    Launch();
    StartRun();
    ASSERT_TRUE(RunToPassTime(4));
    IngameWnd* hud = IngameWnd::Find();
    ASSERT_NE(hud, nullptr);
    // Nothing noted yet: both are put back to off.
    Ball().SetCanFall(true);
    MessageBus::Send(EMessageType::ClosePauseWndAndContinue);
    EXPECT_FALSE(Ball().CanFall());

    Ball().SetCanFlyUp(true);
    hud->CachePlayerState();
    Ball().SetCanFlyUp(false);
    MessageBus::Send(EMessageType::ClosePauseWndAndContinue);
    EXPECT_TRUE(Ball().CanFlyUp());
    EXPECT_FALSE(Ball().CanFall());

    // A closed HUD hears nothing.
    RunWindows::Get().Close(RunWindow::Hud);
    Ball().SetCanFlyUp(false);
    MessageBus::Send(EMessageType::ClosePauseWndAndContinue);
    EXPECT_FALSE(Ball().CanFlyUp());
}

TEST_F(BallRun, APauseHoldsTheBallAndItsClock) {
    Launch();
    StartRun();
    ASSERT_TRUE(RunToPassTime(4));
    driver->Play("tap IngameWnd/PauseBtn\nuntil PauseWnd");
    const float clock = Ball().PassTime();
    const float routeZ = Level().routeParent->Object().LocalPosition().z;
    driver->RunFor(5);
    EXPECT_EQ(Ball().PassTime(), clock);
    EXPECT_EQ(Level().routeParent->Object().LocalPosition().z, routeZ);
    driver->Play("tap PauseWnd/StartBtn\ngone PauseWnd 1");
    driver->RunFor(1);
    EXPECT_GT(Ball().PassTime(), clock + 0.5f);
    EXPECT_FALSE(GameController::Instance().IsPlay) << "the live runner's clock stays still";
}

TEST_F(BallRun, StartingThePlayerShowsTheHiddenHudAndSetsTheBallGoing) {
    Launch();
    driver->Play("until GuideWnd");
    ASSERT_TRUE(driver->RunUntil([] { return IngameWnd::Find() != nullptr; }, 5));
    EXPECT_FALSE(IngameWnd::Find()->Visible()) << "the level opens it hidden";
    EXPECT_FALSE(Ball().IsStarted());

    PlayerStart();
    EXPECT_TRUE(IngameWnd::Find()->Visible());
    EXPECT_TRUE(Ball().IsStarted());
    EXPECT_TRUE(driver->RunUntil([] { return Ball().CanMove(); }, 5)) << "it rolls once it lands";
}

TEST_F(BallRun, TheSettingsWindowTakesTheBallAwayAndItComesBackWhenItCloses) {
    Launch();
    driver->Play("until GuideWnd");
    RunMode::Current().SetSettingsOpen(true);
    EXPECT_FALSE(PlayerMgr::Instance().CurrentPlayer);
    RunMode::Current().SetSettingsOpen(false);
    ASSERT_TRUE(driver->RunUntil([] { return PlayerMgr::Instance().CurrentPlayer.Get() != nullptr; }, 1));
    driver->RunFor(0.1);
    EXPECT_EQ(Ball().Object().Parent(), Level().MapParent.Get());
    EXPECT_TRUE(Ball().CurrentNeedHitSoundPoint().has_value());
    StartRun();
}

TEST_F(BallRun, ASpeedUpIsIgnoredUntilItHasReArmed) {
    Launch();
    StartRun();
    SceneObject& chevrons = Instantiate("InMap/SpeedUp");
    Collider& trigger = *chevrons.Get<Collider>();
    PlayerTriggerSpeedUp& speedUp = Ball().PlayerTriggerCall<PlayerTriggerSpeedUp>();
    const Vec3 base = PlayerMgr::Instance().PlayerRotater->BaseSpeed();
    speedUp.HandleEnter(trigger);
    EXPECT_EQ(PlayerMgr::Instance().PlayerRotater->RotateSpeed(), base * 2.0f);
    EXPECT_FALSE(speedUp.CanTrigger());
    driver->RunFor(0.5);
    EXPECT_FALSE(speedUp.CanTrigger()) << "0.5 s later it is still disarmed";
    driver->RunFor(0.5);
    EXPECT_TRUE(speedUp.CanTrigger());
    driver->RunFor(9.5);
    EXPECT_NEAR(PlayerMgr::Instance().PlayerRotater->RotateSpeed().x, base.x, 1e-3) << "back after 7 s and 3 more";
}

TEST_F(BallRun, AnImportedSongIsPlayedFromItsOwnChartAndClip) {
    using support::RingRow;
    Launch({"my_is_first_start=0"});
    driver->Play("until PrepareWnd");

    // A short chart in the column layout, as the import writes it, beside a clip of the player's.
    const std::vector<RingData> rows = {RingRow(3, 2000, 0),       RingRow(1, 0, 4200, 1101), RingRow(1, 0, 4600, 1101),
                                        RingRow(1, 0, 5000, 1101), RingRow(2, 5500, 0),       RingRow(3, 6000, 0),
                                        RingRow(1, 0, 6400, 1101), RingRow(2, 7500, 0)};
    ASSERT_TRUE(DIYNotesWriter::write("my_tune.txt", rows, DIYData::NotesFolder()));
    DIYData record;
    record.songName = "My Tune";
    record.songId = -5;
    record.noteName = "my_tune";
    record.audioPath = "file://" + Resources::ShareFolder() + "/generated/Sounds/Songs/first_splash.ogg";
    record.speed = 120;
    record.WriteToPresis();
    const SongPtr song = SongDataManager::CreatOneDIYData(record);
    song->SetIsDIY(true);
    song->BPM = 120;
    GameManager::Instance().InitCurrentSongData(song);

    driver->Play("until PrepareWnd 20\ntap PrepareWnd/StartBtn\npilot on\nuntil SettlementWnd 60");
    EXPECT_EQ(GameManager::Instance().CurrentSongData(), song);
    EXPECT_EQ(Level().Roads.size(), 3u);
    EXPECT_EQ(GameManager::Instance().HitSoundPointNum, 4);
}

TEST(BallCharts, TakeOnlyTheColumnLayoutAndOnlyWhenItsRowsCanBePlayed) {
    BallMode mode;
    SongData song;
    constexpr char kNames[] = "Path\nType\tStartTime\tLine1\tLine2\tLine3\tLine0\n";
    const TextAsset playable = MakeTextAsset(std::string(kNames) + "1\t1000\t0\t0\t0\t0\n1\t2000\t0\t0\t0\t0\n");
    EXPECT_EQ(mode.PrepareChart(song, playable), playable);

    for (const char* rows : {"1\t2000\t0\t0\t0\t0\n1\t1000\t0\t0\t0\t0\n", "7\t1000\t0\t0\t0\t0\n",
                             "1\tsoon\t0\t0\t0\t0\n", "1\t1000\t0\t-5\t0\t0\n"}) {
        SCOPED_TRACE(rows);
        EXPECT_EQ(mode.PrepareChart(song, MakeTextAsset(kNames + std::string(rows))), nullptr);
    }
    EXPECT_EQ(mode.PrepareChart(song, MakeTextAsset("StartTime\tType\tStartEnd\n0\t1\tstart\n")), nullptr);
}

}  // namespace
}  // namespace game::ball
