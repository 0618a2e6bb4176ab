/*
 * Runs the start-up from the Home scene to the Game scene and then looks at what it left behind:
 * stored preferences, scene objects, daily flags and the mixer's volume. Cases about the day pin
 * the wall clock first, because the start-up compares the stored day with the clock's. Whatever a
 * start should find must therefore be set before StartGame or Initialize runs.
 */
#include <gtest/gtest.h>

#include "app/main_script.hpp"
#include "app/wiring/wiring.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/device/device.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "services/ads/ads_manager.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

// Answers false when the Game scene is not loaded within the limit of 6, so each caller checks the
// result.
bool StartGame() {
    WireLayers();
    Scene::Load("Home");
    return support::RunUntil([] { return Scene::FindLoaded("Game") != nullptr; }, 6);
}

TEST(AppStartUp, AFirstStartReachesTheGameAndStoresItsChannelAndDay) {
    const std::string store = support::TemporaryFolder() + "/preferences.sqlite";
    Preferences::Open(store);
    Device::Override().memoryMegabytes = 3000;
    WallClock::SetManual(LocalTime{2024, 12, 31, 12}.ToUnix());

    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(GameLog::DebugLevel, EDebugLevel::Error);
    EXPECT_EQ(FindObject("HomeScene"), nullptr);
    for (const char* survivor : {"UIRoot", "Services", "SoundManager", "SpriteManager", "GameScene", "MainScript"}) {
        EXPECT_NE(FindObject(survivor), nullptr) << survivor;
    }

    // Closing and reopening makes the reads below come from the file, not from what the start left
    // in memory.
    Preferences::Close();
    Preferences::Open(store);
    EXPECT_EQ(Preferences::GetString("OtherChannel"), "standard");
    // The day is stored as year * 1000 + day of the year: 31 December of the leap year 2024 is day
    // 366, hence 2024366.
    EXPECT_EQ(Preferences::GetInt("GameDayofYear"), 2024366);
    EXPECT_FALSE(Preferences::HasKey("IsOldUserNextDay"));
}

TEST(AppStartUp, AStartOnALaterDayKeepsTheChannelAndRunsTheDailyReset) {
    MyDataManager::SetChannel("earlier");
    Preferences::SetString("ChannelString", "standard1");
    MyDataManager::GameDayofYear.Set(2024366);
    MyDataManager::DayAutoPopPrepareSkin.Set(true);
    WallClock::SetManual(LocalTime{2025, 1, 2, 12}.ToUnix());

    ASSERT_TRUE(StartGame());
    EXPECT_EQ(MyDataManager::OtherChannel.Get(), "earlier");
    EXPECT_EQ(MyDataManager::GameDayofYear.Get(), 2025002);
    EXPECT_TRUE(MyDataManager::IsOldUserNextDay.Get());
    EXPECT_FALSE(MyDataManager::DayAutoPopPrepareSkin.Get());
}

TEST(AppStartUp, ASecondStartOnTheSameDayResetsNothing) {
    MyDataManager::GameDayofYear.Set(2025002);
    // 2 January 2025 gives 2025002, which is already stored, so the late hour alone must not count
    // as a new day.
    WallClock::SetManual(LocalTime{2025, 1, 2, 23}.ToUnix());
    MainScript::Instance()->Initialize();
    EXPECT_FALSE(MyDataManager::IsOldUserNextDay.Get());
}

TEST(AppStartUp, AListedTableThatIsMissingDoesNotHoldTheStartUp) {
    const std::string assets = support::TemporaryFolder();
    ASSERT_TRUE(WriteFileAtomically(assets + "/LocalData/Tables.json", R"(["Channel", "Nowhere", "Global"])"));
    Resources::AddRoot(assets);
    EXPECT_TRUE(StartGame());
}

TEST(AppStartUp, TheBackgroundIsSilentAndAMissingAdIsAnnounced) {
    ASSERT_TRUE(StartGame());
    Frame::NotifyPause(true);
    EXPECT_EQ(Mixer::MasterVolume(), 0);
    Frame::NotifyPause(false);
    EXPECT_EQ(Mixer::MasterVolume(), 1);

    // Checked before the callback is called, so that the box found afterwards can only be the
    // callback's.
    EXPECT_FALSE(HintBoxWnd::Exist());
    AdsManager::Instance().m_onAdNotReady();
    EXPECT_TRUE(HintBoxWnd::Exist());
}

}  // namespace
}  // namespace game
