/*
 * Console texts are run as if typed, and their effect is read from stored preferences, tables or
 * live objects. The exit value carries the verdict: Close for a command that ran, Stay for a text
 * that could not, Hide for the frame rate switch. Some commands need a running game, so their
 * tests first play through start-up with the driver; the others make do with the built-in tables.
 * The diagnostics at the end are scene components driven by a set number of frames or seconds.
 */
#include <gmock/gmock.h>

#include "devtools/console/commands.hpp"
#include "engine/core/time.hpp"
#include "engine/gui/text.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/scene/frame.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/gold_finger_manager.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/global_data.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "playtest/driver.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

using namespace support;

TEST(DevtoolsConsole, CommandsStoreTheirValues) {
    UseBuiltInTables();
    ReplaceTable("Channel", "Id¦Name¦Percent\n1¦base¦1\n12¦twelve¦0");
    // The texts also pin down the matching. A command is found inside a longer text, its value may
    // stand before it (1.5camera@), and GreenC works in other capitals than greencno. Where one
    // command contains another, as greencno contains greenc, the longer one must win. The bare 12
    // picks the channel row with that id and stores its name.
    const std::tuple<const char*, const char*, PreferenceValue> cases[] = {
        {"sawspeed@3", "SawMoveSpeed", 3.0f},
        {"lmd@2.5", "Sensitivity", 2.5f},
        {"hair@0.5", "HiarLength", 0.5f},
        {"cm@2", "CMDeadZoneWidth", 2.0f},
        {"1.5camera@", "CMCameraDistanRate", 1.5f},
        {"mdt@-40", "MusicDelayTime", -40},
        {"adicount@4", "DayAdiCount", 4},
        {"advcount@5", "DayAdvCount", 5},
        {"please debugopen", "IsDebug", 1},
        {"debugopen debugclose", "IsDebug", 0},
        {"logshow", "DebugLevel", 1},
        {"GreenC", "UseGreenScene", 1},
        {"greencno", "UseGreenScene", 0},
        {"autorunno", "AutoRun", 0},
        {"channel@beta", "OtherChannel", "beta"},
        {"12", "OtherChannel", "twelve"},
    };
    for (const auto& [text, key, value] : cases) {
        EXPECT_EQ(RunConsoleText(text), ConsoleExit::Close) << text;
        EXPECT_EQ(Preferences::Find(key), value) << text;
    }
}

TEST(DevtoolsConsole, ATextThatCannotRunChangesNothing) {
    UseBuiltInTables();
    MyDataManager::DiamondCount.Set(10);
    const std::string speed = GlobalDataManager::Instance().GetValue("MaleSpeed", "");
    const auto keys = Preferences::Keys();

    // The reasons differ. 1e99 is beyond the range of a float, 1.5 is no whole number, 999 is no
    // channel id, and 10 diamonds plus 2147483640 would pass the int limit of 2147483647.
    // speed@12, DG_DragRotation@5 and loaditemtime@3 are well formed but have no running game to
    // act on.
    for (const char* text : {"", "FPS", "Clear", "999", "lmd@fast", "lmd@NaN", "hair@1e99", "mdt@1.5", "cameraxd@",
                             "zs@2147483640", "speed@x", "speed@12", "DG_DragRotation@5", "loaditemtime@3"}) {
        EXPECT_EQ(RunConsoleText(text), ConsoleExit::Stay) << text;
    }
    EXPECT_EQ(Preferences::Keys(), keys);
    EXPECT_EQ(MyDataManager::DiamondCount.Get(), 10);
    EXPECT_EQ(GlobalDataManager::Instance().GetValue("MaleSpeed", ""), speed);
}

TEST(DevtoolsConsole, TunesTheRunningGameAndClearsIt) {
    playtest::Driver driver({});
    // The commands below act on the player, the road and the game controller, so they have to wait
    // until the game has come up.
    driver.Play("until GuideWnd\ngone StartUpWnd");
    for (const char* text : {"speed@12", "DG_DragRotation@5", "loaditemtime@3", "loadroadtime@9", "xianzhen@30",
                             "AutoRun", "zhengdong@1", "tj@0.5", "showreward"}) {
        EXPECT_EQ(RunConsoleText(text), ConsoleExit::Close) << text;
    }
    // One command has to reach three holders of the speed: the table value, the road and the
    // player. Missing one would let them drift apart.
    EXPECT_EQ(GlobalDataManager::Instance().GetValue("MaleSpeed", ""), "12");
    EXPECT_EQ(QV::RoadManager::speed, 12);
    EXPECT_EQ(FindComponent<PlayerMove>()->Speed, 12);
    EXPECT_EQ(FindComponent<PlayerMove>()->DG_DragRotation, 5);
    EXPECT_EQ(GameController::Instance().LoadDetaTime, 3);
    EXPECT_EQ(GameController::Instance().LoadRoadDetaTime, 9);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_TRUE(MyDataManager::isAutoRun);
    driver.Play("until GetRewardWnd");

    RunConsoleText("clear");
    EXPECT_THAT(Preferences::Keys(), testing::IsEmpty());
    EXPECT_TRUE(Frame::QuitRequested());
}

TEST(DevtoolsConsole, TheSpeedIsSetWhereTheRoadReadsItAlsoUnderAChannelsSettingsThatLeaveIt) {
    // A channel whose own settings change the diamonds alone: the speed is read from "Global" beneath them.
    const std::string folder = TemporaryFolder();
    ASSERT_TRUE(WriteFileAtomically(folder + "/tables/Channel.txt",
                                    "Channels\nId\tName\tPercent\tPercentOldUser\ttable\n1\tstandard\t1\t1\t"
                                    "Global;Global_b\n"));
    ASSERT_TRUE(
        WriteFileAtomically(folder + "/tables/Global_b.txt", "Settings\nid\tname\tvalue\n1\tDiamondRate\t20\n"));
    playtest::Options options;
    options.launch.assetFolders = {folder};
    playtest::Driver driver(std::move(options));
    driver.Play("until GuideWnd\ngone StartUpWnd");
    // If plain Global were the table in use, the checks below would pass without touching the case
    // meant here.
    ASSERT_EQ(GlobalDataManager::Instance().TableName(), "Global_b");

    EXPECT_EQ(RunConsoleText("speed@12"), ConsoleExit::Close);
    EXPECT_EQ(GlobalDataManager::Instance().GetValue("MaleSpeed", ""), "12");
    EXPECT_EQ(QV::RoadManager::speed, 12);
    EXPECT_EQ(FindComponent<PlayerMove>()->Speed, 12);
}

TEST(DevtoolsDiagnostics, TheDrawBenchmarkLogsOnce) {
    const LogCapture log;
    Build("PerformanceTest: {mesh: {shape: Box}, mat: {shader: Unlit}}");
    RunFrames(3);
    EXPECT_THAT(log.lines, testing::ElementsAre("Performance test begin----------------",
                                                "Performance test draw mesh time(MS): 0, draw times: 8800"));
}

TEST(DevtoolsDiagnostics, TheFrameRateIsWrittenOnlyWhileSwitchedOnAndOnlyWhereItsItemIs) {
    UseBuiltInTables();
    GoldFingerManager::showFps.Set(true);
    Preferences::SetInt("FPSMin", 40);
    Build("ShowFPS: {}");
    RunSeconds(1);
    EXPECT_EQ(GoldFingerManager::fpsMin, 40);
    GoldFingerManager::FPSMin.Set(30);
    EXPECT_EQ(GoldFingerManager::fpsMin, 30);

    UIRoot::Instance().CreateCommonComponent();
    const Text& rate = UIRoot::Instance().Fps()->Object().Require("UIFps").Require<Text>();
    RunSeconds(1);
    // The switch set at the start has no effect on an item created later, so it is set again
    // below.
    EXPECT_EQ(rate.GetText(), "");

    GoldFingerManager::showFps.Set(true);
    RunFrames();
    EXPECT_EQ(rate.GetText(), "60.00") << "nothing is drawn here, and every frame counts";
}

TEST(DevtoolsDiagnostics, TheFrameRateReadOutCountsFramesHoweverManyStepsEachTakes) {
    UseBuiltInTables();
    UIRoot::Instance().CreateCommonComponent();
    Build("ShowFPS: {}");
    EXPECT_EQ(RunConsoleText("fps"), ConsoleExit::Hide);
    const Text& rate = UIRoot::Instance().Fps()->Object().Require("UIFps").Require<Text>();

    // Below 60 a frame runs as two or three logic steps; above it, as one.
    const std::pair<int, const char*> cases[] = {{20, "20.00"}, {30, "30.00"},   {45, "45.00"},
                                                 {60, "60.00"}, {144, "144.00"}, {20, "20.00"}};
    for (const auto& [framesPerSecond, shown] : cases) {
        // Two seconds at each rate, so the figure can settle after the change from the rate
        // before. At 20 frames a second each frame runs three logic steps; counting steps would
        // show 60.
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) RunFrame(1.0 / framesPerSecond);
        EXPECT_EQ(rate.GetText(), shown) << framesPerSecond;
    }
    EXPECT_EQ(RunConsoleText("fps"), ConsoleExit::Hide);
    EXPECT_FALSE(GoldFingerManager::showFps.Get());
}

}  // namespace
}  // namespace game
