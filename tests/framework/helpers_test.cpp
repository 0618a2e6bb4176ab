/*
 * Covers the small helpers of the framework, from logging and song ids to store links, time locks,
 * file renames and drag input. Device values, the wall clock and pointer events are set by the
 * tests, so the results do not depend on the machine.
 */
#include <gmock/gmock.h>

#include "engine/core/wall_clock.hpp"
#include "engine/device/device.hpp"
#include "engine/device/input.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/file_utility.hpp"
#include "framework/first_open_time.hpp"
#include "framework/game_log.hpp"
#include "framework/global_func.hpp"
#include "framework/input_manager.hpp"
#include "framework/utils.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using testing::ElementsAre;

TEST(FrameworkHelpers, TheLogFiltersByLevelAndFormatsOnlyWithArguments) {
    support::LogCapture log;
    // Without arguments the text is not treated as a format, so its braces survive.
    GameLog::Debug("{0} {braces}");
    GameLog::DebugLevel = EDebugLevel::Error;
    // Below the level in force, so it is dropped before formatting; index 7 has no argument and
    // would fail.
    GameLog::Warn("{7}", "a format that would fail");
    GameLog::Error("{1}, {0}", 1, "two");
    QuendaGameLibs::GameLog::Info("unfiltered");
    EXPECT_THAT(log.lines, ElementsAre("[DEBUG]--{0} {braces}", "[ERROR]--two, 1", "[INFO]--unfiltered"));
}

TEST(FrameworkHelpers, AnImportedSongsIdIsTheHashOfItsUtf16Name) {
    EXPECT_EQ(GlobalFunc::GetDIYSongId(""), -371857150);
    EXPECT_EQ(GlobalFunc::GetDIYSongId("abc"), -1099313834);
    // The wave takes two units in UTF-16 but four bytes in UTF-8, so hashing the bytes would give
    // another id.
    EXPECT_EQ(GlobalFunc::GetDIYSongId("é海🌊 tide"), -898994332);
}

TEST(FrameworkHelpers, OnlyTheLastWaitForOpenAdsIsRestored) {
    std::vector<int> waits;
    Device::OpenAdWaitTimeSet.Connect(Owner::Process(), [&](int seconds) { waits.push_back(seconds); });
    GlobalFunc::SetOpenAdWaitTime(6);
    support::RunSeconds(1);
    GlobalFunc::SetOpenAdWaitTime(3);
    support::RunSeconds(10);
    // The wait of 6 is replaced after 1 s, and its own restore must not fire: that would add a
    // second 0.
    EXPECT_THAT(waits, ElementsAre(6, 3, 0));
}

TEST(FrameworkHelpers, TheStorePageOpensOnlyWhenTheStoreIsSet) {
    std::vector<std::string> opened;
    Device::Override().openUrl = [&](const std::string& url) { opened.push_back(url); };
    GlobalFunc::RateUs();
    // The player counts as having rated even when no page could be opened, and the flag does not
    // block the later call.
    EXPECT_EQ(Preferences::GetInt("RateUsIsAlready"), 1);
    Settings::Assign("store_address=https://store.example");
    GlobalFunc::RateUs();
    EXPECT_THAT(opened, ElementsAre("https://store.example/store/apps/details?id=org.tempotide.game"));
}

TEST(FrameworkHelpers, TheDeviceIsClassedByItsMemory) {
    // Both sides of each threshold are tried: 2000 and 4000 already belong to the higher class.
    for (const auto& [megabytes, level] : {std::pair{1999, 1}, {2000, 2}, {3999, 2}, {4000, 4}}) {
        Device::Override().memoryMegabytes = megabytes;
        EXPECT_EQ(Utils::DeviceLevel(), level) << megabytes;
    }
}

TEST(FrameworkHelpers, ATimeLockOpensAfterItsSecondsAndTheFirstOpeningStays) {
    Utils::SetTimeWhenFirstOpen("opened");
    WallClock::AdvanceManual(3000);
    // Must not overwrite the first time. At 3000 s the lock of 3600 is shut and at 3700 it opens;
    // counted from this call, only 700 s would have passed.
    Utils::SetTimeWhenFirstOpen("opened");
    EXPECT_FALSE(Utils::CheckUnlock("skin", 1, 6, 3600, "opened"));
    WallClock::AdvanceManual(700);
    EXPECT_TRUE(Utils::CheckUnlock("skin", 1, 6, 3600, "opened"));
    EXPECT_FALSE(Utils::CheckUnlock("skin", 1, 2, 3600, "opened"));
}

TEST(FrameworkHelpers, ARenameReplacesItsTargetUnlessTheSourceIsMissing) {
    ASSERT_TRUE(WriteFileAtomically(DataFolder::Path("song"), "old"));
    ASSERT_TRUE(WriteFileAtomically(DataFolder::Path("song.temp"), "new"));
    // In the second round the source is already gone. The call still reports success and leaves
    // the target as it was.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(FileUtility::SafeRenameFile(DataFolder::Path("song.temp"), DataFolder::Path("song")));
        EXPECT_EQ(FileUtility::LoadFile("song"), "new");
    }
    EXPECT_EQ(FileUtility::LoadFile("song.temp"), std::nullopt);
    EXPECT_EQ(FileUtility::LoadFile(""), std::nullopt);
}

TEST(FrameworkHelpers, DragsAddUpInScreenWidthsAndAMouseSkipsAJumpThatAFingerTakes) {
    float dragged = 0;
    InputManager& input = InputManager::Instance();
    input.SetDragHandler({input, [&](float fraction) { dragged += fraction; }});
    const auto drag = [](Input::Pointer kind, std::vector<float> xs) {
        // The frames between the events let each one be handled on its own, so a jump is not
        // merged with the move after it.
        Input::PostPointerButton({xs[0], 500}, true, kind);
        support::RunFrames(3);
        for (const float x : xs) {
            Input::PostPointerMove({x, 500});
            support::RunFrames(3);
        }
        Input::PostPointerButton({xs.back(), 500}, false, kind);
        support::RunFrames(4);
    };
    // On a screen 1080 wide a mouse may move at most 1080 / √6, about 441, in one step.
    const struct {
        Input::Pointer kind;
        std::vector<float> xs;
        float dragged;
    } cases[] = {
        {Input::Pointer::Mouse, {300, 740}, 440 / 1080.0f},        {Input::Pointer::Mouse, {300, 800}, 0},
        {Input::Pointer::Mouse, {300, 800, 740}, 440 / 1080.0f},   {Input::Pointer::Finger, {300, 840}, 0.5f},
        {Input::Pointer::Finger, {300, 420, 100}, -200 / 1080.0f},
    };
    // A skipped jump does not move the starting point: for 300, 800, 740 the 500 is ignored and
    // 740 is measured from 300, which gives 440. A finger adds up every step: 120 - 320 = -200.
    for (const auto& test : cases) {
        dragged = 0;
        drag(test.kind, test.xs);
        EXPECT_FLOAT_EQ(dragged, test.dragged) << test.xs.size() << " points to " << test.xs.back();
    }

    dragged = 0;
    input.SetInputEnable(false);
    // A finger's jump of any length would count, so a sum of 0 shows that the input is off.
    drag(Input::Pointer::Finger, {0, 1000});
    EXPECT_EQ(dragged, 0);
}

}  // namespace
}  // namespace game
