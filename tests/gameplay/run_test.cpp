/*
 * Checks song loading and play by driving the game and reading its singletons between steps. A
 * typical play test launches a fixture song, starts the run, advances to a song time, a death or
 * the end, and then compares positions, scores or open windows. `RunLoading` and `RunPlay` name
 * the same fixture and only group the tests. The plain TEST cases do without it, because they set
 * up their own content server, window stub or signal listener.
 */
#include "content/sound_manager.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/device/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/render/virtual_camera.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/items/obj_item_manager.hpp"
#include "gameplay/player/player_effect_manager.hpp"
#include "gameplay/player/player_xitieshi.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "gameplay/run/vibration.hpp"
#include "gameplay/run_fixture.hpp"
#include "support/content_server.hpp"

namespace game {
namespace {

using RunLoading = RunFixture;
using RunPlay = RunFixture;

SongPtr Song(int id) { return SongDataManager::Instance().GetItem(id); }

TEST_F(RunLoading, ASongThatCannotBePlayedGivesWayToTheLastOne) {
    LaunchFixture(kShort);
    for (const int broken : {kNoAudio, kNoPieces, kNoChart}) {
        driver->Play("until PrepareWnd\ngone StartUpWnd\ngone DownloadWnd");
        Manager().InitCurrentSongData(Song(broken));
        ASSERT_TRUE(driver->RunUntil([] { return Manager().CompleteInitMp3; }, 20)) << broken;
        // Both ids have to be back at kShort. If the broken song were kept as the last one, the
        // next round would have nothing playable to fall back to.
        EXPECT_EQ(Manager().CurrentSongData()->SongId, kShort);
        EXPECT_EQ(Manager().LastSongData()->SongId, kShort);
    }
}

TEST_F(RunLoading, AStoredLastSongThatFailsIsNotTriedForEver) {
    // Capturing starts before the launch because the load under test takes place during start-up.
    support::LogCapture log;
    // The current and the last song are both the broken one, so the fallback leads straight to the
    // song that has just failed. A second attempt would show as a second "LoadSongData" line
    // within the ten seconds.
    LaunchFixture(kNoPieces, 60, {"LastSongData_Id=" + std::to_string(kNoPieces)});
    driver->RunFor(10);
    EXPECT_EQ(std::ranges::count(log.lines, "LoadSongData"), 1);
    EXPECT_TRUE(log.faults.empty());
}

TEST_F(RunLoading, ALoadAbandonedAtAnyFrameLeavesOnlyTheNextLevel) {
    LaunchFixture(kEverything);
    ASSERT_TRUE(driver->RunUntil([] { return GameController::Find() != nullptr; }, 10));
    // At 60 frames a second this drops the load after 22 frames, then 21, down to a single one, so
    // that each stage of loading within that span gets interrupted.
    for (int frames = 22; frames > 0; --frames) {
        Manager().InitCurrentSongData(Song(kEverything));
        driver->RunFor(frames / 60.0);
        Manager().InitCurrentSongData(Song(kShort));
        ASSERT_TRUE(driver->RunUntil([] { return Manager().CompleteInitMp3; }, 5));
        // These are the counts of kShort alone. A scene, player, road or star value left over from
        // the abandoned load would raise one of them.
        EXPECT_EQ(Scene::All().size(), 3u) << frames;
        EXPECT_EQ(FindComponents<QV::Player>().size(), 1u) << frames;
        EXPECT_EQ(QV::RoadManager::Instance().AllRoadList.size(), 3u) << frames;
        EXPECT_EQ(Manager().StarValues.size(), 3u) << frames;
    }
    StartRun();
    EXPECT_TRUE(RunToEnd());
}

TEST(RunLoadingFlag, ASongAskedForWhileAnotherSongsSoundLoadsIsTurnedAway) {
    using Fault = support::ContentServer::Fault;
    constexpr char kAudio[] = "resources/sounds/remote";
    support::ContentServer server;
    // The sound is published but held back, so the load of song 2 stays open until the fault is
    // cleared below. Its bytes come from an existing clip, which lets the load finish then.
    server.PublishHeldBack(kAudio, Resources::Read("Sounds/SoundFX/calibration").value());
    playtest::Options options;
    options.preferences = {"my_is_first_start=0"};
    options.launch.settings = {"content_server=" + server.Address()};
    playtest::Driver game(std::move(options));
    game.Play("until PrepareWnd\ngone StartUpWnd");

    // The next line looks the song up again, so this relies on the table handing out the same
    // object both times.
    Song(2)->File = "remote";
    GameManager::Instance().InitCurrentSongData(Song(2));
    game.RunFor(1);
    GameManager::Instance().InitCurrentSongData(Song(1));
    game.RunFor(1);
    EXPECT_EQ(GameManager::Instance().CurrentSongData()->SongId, 2);

    server.SetFault(kAudio, Fault::None);
    ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance().CompleteInitMp3; }, 20));
    EXPECT_EQ(GameManager::Instance().CurrentSongData()->SongId, 2);
    // The same request that was turned away above is now taken, and the id changes at once,
    // without a frame being run.
    GameManager::Instance().InitCurrentSongData(Song(1));
    EXPECT_EQ(GameManager::Instance().CurrentSongData()->SongId, 1) << "once the sound is in";
}

TEST_F(RunPlay, ThePilotFinishesAChartOfEveryRoadAndItem) {
    LaunchFixture(kEverything);
    StartRun();
    driver->pilotOn = true;
    // The message is evaluated only when the assertion fails, so `deaths.at(0)` does not throw on
    // a run without deaths.
    ASSERT_TRUE(RunToEnd()) << deaths.at(0) << " at " << GameController::Instance().GameTimer << " s";
    // The magnet fetches the row with a pick-up on either side.
    EXPECT_EQ(Manager().Score, 500);
    EXPECT_EQ(landings, 10);
    EXPECT_LT(worstLandingMs, 20);
    EXPECT_NE(Player().ActorBody, 1);
    EXPECT_NE(Player().ActorHair, 1);
    EXPECT_NE(Player().ActorSurfer, 1);
    EXPECT_EQ(Player().Object().Get<PlayerXitieshi>(), nullptr);
}

TEST_F(RunPlay, EachCauseOfDeathIsToldAndItsReviveKeepsTheRiderWithTheMusic) {
    LaunchFixture(kShort);
    StartRun();
    for (const int song : {kDisc, kBarrier, kBar, kLanes}) {
        // The pilot was switched on for the second half of the previous round. It has to be off
        // again, or it could steer past the obstacle that should kill the rider.
        driver->pilotOn = false;
        Manager().InitCurrentSongData(Song(song));
        StartRun("PrepareWnd");
        ASSERT_FALSE(RunToEnd());
        Revive();
        driver->Play("pilot on\nwait 1");
        // The rider covers 10 units for each second of music, so after 12 s it belongs at z 120.
        // The tolerance of 0.005 units equals half a millisecond of sound.
        EXPECT_NEAR(Player().Object().Position().z, SoundManager::Instance().audioSource->Time() * 10, 0.005) << song;
        ASSERT_TRUE(RunToEnd()) << song;
    }
    // The list grows over the whole loop, so it checks the order as well, and a second death after
    // a revive would make it too long.
    EXPECT_EQ(deaths, (std::vector<std::string>{"Yuanpan", "Zhangaiwu", "Dangang", "waterChannelSingle"}));
}

TEST_F(RunPlay, ACrashLeavesTheRiderAsItWasUntilTheReviveIsOffered) {
    LaunchFixture(kBarrier);
    StartRun();
    ASSERT_FALSE(RunToEnd());
    driver->RunFor(0.3);
    EXPECT_EQ(Player().animator->State(), "Surf");
    EXPECT_TRUE(Player().EffectManager->Find("SE_trail")->Search("Wake")->Require<TrailRenderer>().emitting);
}

TEST_F(RunPlay, OnlyARiderUnderWayCanBePaused) {
    // Really asks for a pause and tells whether the window opened. A call that returns true
    // therefore leaves the game paused, which is why the test taps PauseWnd before it runs on.
    const auto pauses = [] {
        Manager().GamePause();
        return IsOpen(RunWindow::Pause);
    };
    LaunchFixture(kBarrier);
    StartRun();
    ASSERT_FALSE(RunToEnd());
    EXPECT_FALSE(pauses()) << "dead";
    driver->Play("until ReviveWnd");
    EXPECT_FALSE(pauses()) << "offered a revive";
    driver->Play("tap ReviveWnd/ContinueBtn\nuntil ReadyWnd 60");
    EXPECT_FALSE(pauses()) << "ready";
    driver->Play("tap ReadyWnd/StartBtn");
    EXPECT_TRUE(pauses());
    driver->Play("tap PauseWnd/StartBtn");
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(pauses()) << "cheering";
}

TEST_F(RunPlay, ADragSteersEightUnitsAScreenWithinTheRoad) {
    LaunchFixture(kShort);
    StartRun();
    driver->Play("drag 0.1 0 0.1");
    EXPECT_NEAR(Player().Object().Position().x, 0.8, 1e-3);
    // From 0.8 this drag would lead to 0.8 - 3.2 = -2.4, so the road's edge at -1 stops it, and
    // the comparison can be exact.
    driver->Play("drag -0.4 0 0.1");
    EXPECT_EQ(Player().Object().Position().x, -1);

    Manager().GamePause();
    driver->Play("drag 0.1 0 0.1");
    EXPECT_EQ(Player().Object().Position().x, -1) << "held by the pause";
}

TEST_F(RunPlay, AHopWhoseSpeedIsExactlyZeroAtItsTopComesDown) {
    // 64 frames a second make the step 1/64 s, which binary floating point holds exactly. A pull
    // of 16 then takes 0.25 off the speed each frame, and a launch speed of 4 is exactly 0 after
    // 16 frames, at 0.25 s.
    LaunchFixture(kBarrier, 64);
    StartRun();
    driver->RunFor(0.2);
    Mover().Jump(16, 0, 0.5f, 1);
    driver->RunFor(0.25);
    // The top of the hop is 16 * 0.25 * 0.25 / 2 = 0.5 above the starting height of 1.
    EXPECT_NEAR(Player().Object().Position().y, 1.5, 0.04);
    driver->RunFor(0.25);
    EXPECT_EQ(Player().Object().Position().y, 1);
}

TEST_F(RunPlay, ALevelHopMetOnTheWayDownLandsTheLastOneFirstAndIsSurfed) {
    const auto trailOn = [] {
        return Player().EffectManager->Find("SE_trail")->Search("Wake")->Require<TrailRenderer>().emitting;
    };
    LaunchFixture(kBarrier);
    StartRun();
    driver->RunFor(0.2);
    const float water = Player().Object().Position().y;
    // Hides the fixture's member of the same name: this one counts calls of the hop's own
    // callback, not landings in the trace.
    int landings = 0;
    Mover().Jump(20, 0, 0.6f, water);
    Mover().JumpOverAction = {Player(), [&] { ++landings; }};
    driver->RunFor(0.2);
    ASSERT_TRUE(Mover().isJumping);
    ASSERT_FALSE(trailOn());

    Mover().Jump(20, 0, 0.5f, water);
    // No frame has run since the second Jump, so that call itself must have finished the first
    // hop: its callback has fired once and the rider is back at water height.
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(Player().Object().Position().y, water);
    EXPECT_FALSE(Mover().isJumping);
    EXPECT_TRUE(trailOn());
    driver->RunFor(0.25);
    // Halfway through a hop of 0.5 s the rise is 20 * 0.25 * 0.25 / 2 = 0.625. `isJumping` was
    // false at its start although the rider does leave the water.
    EXPECT_NEAR(Player().Object().Position().y, water + 0.625, 0.05);
    driver->RunFor(0.3);
    EXPECT_EQ(Player().Object().Position().y, water);

    // A hop that no piece started leaves the rider in the air's pose.
    Mover().Jump(20, 0, 0.3f, water);
    driver->RunFor(0.35);
    EXPECT_EQ(Player().Object().Position().y, water);
    EXPECT_TRUE(Mover().isJumping);
    EXPECT_FALSE(trailOn());
}

TEST_F(RunPlay, ATiltAfterTheBarHasEndedDoesNotKill) {
    LaunchFixture(kBar);
    StartRun();
    driver->pilotOn = true;
    // Comes before the wait for an empty `dangangRoadObj`, which could otherwise be met before the
    // bar is even reached.
    ASSERT_TRUE(RunToMoment(4));
    ASSERT_TRUE(driver->RunUntil([] { return !Mover().dangangRoadObj; }, 2));
    Player().modelNode->SetLocalEuler({0, 0, 60});
    EXPECT_TRUE(RunToEnd());
}

TEST_F(RunPlay, TheLevelIsShownJustAheadAndHiddenBehind) {
    LaunchFixture(kEverything);
    StartRun();
    driver->pilotOn = true;
    // Gives the start times of the active objects in list order, so `front` and `back` mean
    // earliest and latest only while the lists are sorted by time. Both need at least one active
    // object, as they are undefined on an empty vector.
    const auto shownFrom = [](const auto& objects) {
        std::vector<float> times;
        for (const auto& object : objects) {
            if (object->Object().ActiveSelf()) times.push_back(object->NoteData()->StartTime);
        }
        return times;
    };
    ASSERT_TRUE(RunToMoment(5.25));
    EXPECT_EQ(shownFrom(QV::RoadManager::Instance().AllRoadList).back(), 24000);
    ASSERT_TRUE(RunToMoment(7.8));
    EXPECT_EQ(shownFrom(ObjItemManager::Instance().AllItemList).back(), 13500);
    ASSERT_TRUE(RunToMoment(12.3));
    // The item at 13500 was the last one shown at 7.8 s and is now the first, so those before it
    // in the list have been hidden in between.
    EXPECT_EQ(shownFrom(ObjItemManager::Instance().AllItemList).front(), 13500);
    EXPECT_EQ(shownFrom(QV::RoadManager::Instance().AllRoadList).front(), 10750);
}

TEST_F(RunPlay, TheCameraHasTheRiderLowAndTwoSecondsOfRoadInView) {
    LaunchFixture(kBarrier);
    StartRun();
    driver->RunFor(1);
    const Vec3 feet = Player().Object().Position();
    EXPECT_LT(Camera::Main()->WorldToViewport(feet + kUp * 0.65f).y, 1 / 3.0f);
    EXPECT_GT(Camera::Main()->WorldToViewport(feet).y, 0.15f);
    // 20 units ahead is two seconds of road at 10 units a second. Viewport heights run from 0 at
    // the bottom to 1 at the top.
    EXPECT_LT(Camera::Main()->WorldToViewport(feet + kForward * 20.0f).y, 0.75f);
}

TEST_F(RunPlay, ALaterSongWaitsOnTheRunningViewAndARevivedRunOnTheStartView) {
    const auto live = [] { return Camera::Main()->Object().Require<CameraBrain>().Live()->Object().Name(); };
    const auto ready = [] { return QV::PlayerManager::Instance().LoadPlayerComplete; };
    LaunchFixture(kShort);
    driver->Play("until GuideWnd");
    ASSERT_TRUE(driver->RunUntil(ready, 10));
    EXPECT_EQ(live(), "GameStart");
    StartRun();
    ASSERT_TRUE(RunToEnd());
    driver->Play("until SettlementWnd 30\ntap SettlementWnd/GetBounsBtn\nuntil PrepareWnd");
    ASSERT_TRUE(driver->RunUntil(ready, 10));
    // Leaves time for a change of view after the load, so that a late switch back to GameStart
    // would be caught.
    driver->RunFor(2);
    EXPECT_EQ(live(), "GameRun");

    Manager().InitCurrentSongData(Song(kBarrier));
    StartRun("PrepareWnd");
    EXPECT_EQ(live(), "GameRun");
    ASSERT_FALSE(RunToEnd());
    driver->Play("tap ReviveWnd/ContinueBtn\nuntil ReadyWnd 60");
    EXPECT_EQ(live(), "GameStart");
}

TEST_F(RunPlay, TheScoreStaysInRangeAndAMultiplierNeedsMoreThanItsThreshold) {
    LaunchFixture(kShort);
    StartRun();
    // With a rate of 1 the score moves by exactly the worth that is added.
    Player().LoveRate = 1;
    const struct {
        int worth, score, bet;
    } steps[] = {{-5, 0, 1}, {120, 120, 1}, {1, 121, 2}, {359, 480, 5}, {900, 500, 6}};
    // The steps build on each other and their order matters. -5 stops at 0, 120 still has
    // multiplier 1 while 121 has 2, and 480 + 900 is cut to 500.
    for (const auto& step : steps) {
        Player().AddValue(step.worth);
        EXPECT_EQ(Manager().Score, step.score);
        EXPECT_EQ(RunMode::Current().Bet(), step.bet) << step.score;
    }
}

TEST_F(RunPlay, TheRiderComesToRestOnTheBoxOfEachMultiplier) {
    LaunchFixture(kShort);
    StartRun();
    // The level end begins at 55, and its boxes, each 2 long, at 75.
    float boxStart = 75;
    for (const float score : {0, 121, 221, 321, 411, 481}) {
        // At 4.8 s the rider is at z 48, short of the level end at 55, so the score is in place
        // before the end begins.
        ASSERT_TRUE(RunToMoment(4.8));
        Player().LoveValue = score;
        ASSERT_TRUE(RunToEnd());
        // The tolerance of 1 around the middle spans the whole box: the third score, 221, has to
        // stop between 79 and 81.
        EXPECT_NEAR(Player().Object().Position().z, boxStart + 1, 1) << score;
        boxStart += 2;
        Manager().InitCurrentSongData(Song(kShort));
        StartRun("PrepareWnd");
    }
}

TEST_F(RunPlay, AutoRunTakesThePickUpsAndATapEndsIt) {
    LaunchFixture(kBarrier);
    MyDataManager::isAutoRun = true;
    StartRun();
    ASSERT_TRUE(RunToMoment(2.5));
    EXPECT_EQ(Player().Object().Position().x, 1);
    EXPECT_GT(Manager().Score, 0);
    // A drag of no length is a mere touch: it ends the auto-run without steering.
    driver->Play("drag 0 0 0");
    EXPECT_FALSE(MyDataManager::isAutoRun);
}

TEST(RunState, ARatingIsAskedForAfterThreeStarsAndTwoQuietDays) {
    // Stands in for the real windows and only counts the requests. Install takes ownership of it,
    // so the test reaches the counter through Get.
    struct Windows final : RunWindows {
        void Open(RunWindow) override { ++opened; }
        int opened = 0;
    };
    RunWindows::Install(std::make_unique<Windows>());
    int& opened = static_cast<Windows&>(RunWindows::Get()).opened;

    // Where level or stars fall short, the stored date stays untouched. Where both suffice, it
    // moves to today even if no window opens: asked on 1 March, the check on 3 March opens nothing
    // but stores 3 March.
    const struct {
        int level, stars;
        const char* asked;
        LocalTime today;
        int opens;
        const char* stored;
    } cases[] = {{3, 3, "", {2024, 3, 1}, 0, ""},
                 {4, 2, "", {2024, 3, 1}, 0, ""},
                 {4, 3, "", {2024, 3, 1}, 1, "2024-03-01"},
                 {4, 3, "2024-02-27", {2024, 3, 1}, 1, "2024-03-01"},
                 {4, 3, "2024-03-01", {2024, 3, 3}, 0, "2024-03-03"},
                 {4, 3, "2024-03-01", {2024, 3, 4}, 1, "2024-03-04"},
                 {4, 3, "2023-12-30", {2024, 1, 2}, 0, "2024-01-02"}};
    for (const auto& test : cases) {
        opened = 0;
        MyDataManager::PlayerLevel.Set(test.level);
        MyDataManager::LastPopRateUsWndTime.Set(test.asked);
        // The clock is set by hand, so "today" comes from the row and not from the machine.
        WallClock::SetManual(test.today.ToUnix());
        GameManager::Instance().LastStartCount = test.stars;
        GameManager::Instance().JudgePopRateusWnd();
        EXPECT_EQ(opened, test.opens) << test.asked;
        EXPECT_EQ(MyDataManager::LastPopRateUsWndTime.Get(), test.stored);
    }
}

TEST(RunState, DelayedPulsesComeInTheirFramesUnlessVibrationIsOff) {
    int pulses = 0;
    const Owner test;
    Device::Vibrated.Connect(test, [&](int64_t) { ++pulses; });
    // The longer delay is asked for first, so a queue that merely kept the order of the calls
    // would fail. After two frames just the second pulse has come, after five both.
    Vibration::VibrateDelay(5);
    Vibration::VibrateDelay(2);
    support::RunFrames(2);
    EXPECT_EQ(pulses, 1);
    support::RunFrames(3);
    EXPECT_EQ(pulses, 2);

    MyDataManager::IsVibrate.Set(false);
    // Vibrates without a delay, so an unchanged count shows that the setting stopped the pulse,
    // not that it is still waiting.
    Vibration::Vibrate(25);
    EXPECT_EQ(pulses, 2);
}

}  // namespace
}  // namespace game
