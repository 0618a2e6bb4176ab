/*
 * Checks the rules that the player's values add to plain stored preferences: which changes are
 * signalled, how a value is written, and when it resets. Most tests write on one side, through a
 * value or straight into Preferences, and read on the other, which pins both the stored form and
 * its reading. Saved games hold these forms, so a changed expectation here means that old saves
 * are read differently.
 */
#include <gmock/gmock.h>

#include "framework/data_manager.hpp"
#include "framework/gold_finger_manager.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/player_signals.hpp"

namespace game {
namespace {

TEST(FrameworkPlayerData, OnlyAGainOfMoreThanTenDiamondsIsAnimatedAndReported) {
    std::vector<bool> animated;
    std::vector<int> reported;
    PlayerSignals::DiamondsChanged.Connect(Owner::Process(), [&](bool animate) { animated.push_back(animate); });
    PlayerSignals::UserPropertyChanged.Connect(Owner::Process(), [&](auto, int count) { reported.push_back(count); });
    // From 10 to 21 is a gain of 11, just over the limit. The fall to 0 is signalled without
    // animation and not reported. What is reported is the new count, 21, not the gain.
    for (const int count : {10, 21, 0}) MyDataManager::DiamondCount.Set(count);
    EXPECT_THAT(animated, testing::ElementsAre(false, true, false));
    EXPECT_THAT(reported, testing::ElementsAre(21));
}

TEST(FrameworkPlayerData, ValuesWithRulesOfTheirOwnKeepTheirStoredForms) {
    MyDataManager::ShowShopRedPoint.Set(false);
    // False is stored as 2, not as 0.
    EXPECT_EQ(Preferences::GetInt("ShowShopRedPoint"), 2);

    Preferences::SetInt("PlayerSkinID", 0);
    // A stored 0 is read as skin 1.
    EXPECT_EQ(MyDataManager::PlayerSkinID.Get(), 1);

    Preferences::SetInt("my_is_first_start", 7);
    EXPECT_TRUE(MyDataManager::IsFirstStart.Get());

    MyDataManager::PlayerLevel.Add(1);
    // The level is kept under another key and counts from 1, so adding 1 stores 2.
    EXPECT_EQ(Preferences::GetInt("UnlockedSongsCount"), 2);

    MyDataManager::LastPrePareWndDate.Set({2025, 3, 5, 14});
    EXPECT_EQ(Preferences::GetString("LastPrePareWndDate"), "3/5/2025");
    // Only the day is stored, so the hour 14 is lost.
    EXPECT_EQ(MyDataManager::LastPrePareWndDate.Get(), (LocalTime{2025, 3, 5}));
    Preferences::SetString("LastPrePareWndDate", "2/30/2025");
    // 30 February is no date, and an unreadable date comes back in year 1.
    EXPECT_EQ(MyDataManager::LastPrePareWndDate.Get().year, 1);

    GoldFingerManager::bloomNumOfPass.Set(-7);
    EXPECT_EQ(GoldFingerManager::bloomNumOfPass.Get(), 5);
}

TEST(FrameworkPlayerData, TheFirstProcessStaysTheFirstGameButMarksTheNext) {
    EXPECT_FALSE(MyDataManager::IsNoFirstGame.Get());
    // The second read must not see the mark that is in the store by now, or the game would stop
    // being the first one halfway through.
    EXPECT_FALSE(MyDataManager::IsNoFirstGame.Get());
    EXPECT_GT(Preferences::GetInt("is_first_game"), 0);
}

TEST(FrameworkPlayerData, TheAdCountersResetOnALaterDayOnly) {
    // The reset happens on reading, so the clock is set first and the count read after it.
    const auto countAt = [](LocalTime time) {
        WallClock::SetManual(time.ToUnix());
        return DataManager::DayAdvCount.Get();
    };
    EXPECT_EQ(countAt({2025, 3, 4, 8}), 0);
    DataManager::DayAdvCount.Set(5);
    DataManager::DayAdiCount.Set(3);
    EXPECT_EQ(countAt({2025, 3, 4, 23, 59}), 5);
    EXPECT_EQ(countAt({2024, 12, 31}), 5) << "the clock was set back";
    // Only 62 minutes after 23:59, but the date is a later one, and that is what counts.
    EXPECT_EQ(countAt({2025, 3, 5, 0, 1}), 0);
    // Reading one counter on the new day cleared the other too, which stood at 3.
    EXPECT_EQ(Preferences::GetInt("DayAdiCount"), 0);
    EXPECT_EQ(Preferences::GetString("lastAdvAdiLimitDate"), "3/5/2025");
}

}  // namespace
}  // namespace game
