/*
 * Checks when an ad may cover the screen as the app is launched or returned to, and how its ad
 * units are loaded. Tests move time with running seconds or with time spent away, then look
 * whether an ad is up. Settings make units slow, empty or broken.
 */
#include "sdk/ads/app_open_ads.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/settings.hpp"
#include "services/services_fixture.hpp"

namespace services_test {
namespace {

// Must be called before the services start, because the launch itself is the chance being tested.
void BeAReturningPlayer() { Preferences::SetInt("open_ad_manager_first", 1); }

/// Notes the units that are asked for.
class WatchedAds final : public sdk::AppOpenAds {
public:
    void Load(const std::string& unit, LoadCallback onAnswer) override {
        // Keeps the last character of the unit's name, so the order of requests reads as a string
        // such as "1231". The name must not be empty.
        units += unit.back();
        m_local->Load(unit, onAnswer);
    }

    static inline std::string units;
    // Registers the shared string with FreshStart during static initialization; it is declared
    // after the string that it refers to.
    static inline const bool kFresh = FreshStart::Keep(units);

private:
    std::unique_ptr<AppOpenAds> m_local = CreateLocal();
};

TEST(ServicesAppOpen, TheFirstChanceShowsNothingAndAReturnShowsOneAd) {
    StartServices();
    EXPECT_FALSE(AdOnScreen());

    RunSeconds(10);
    LeaveFor(30);
    TapAd("Close");
    RunSeconds(2);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_THAT(Sent("events"),
                ElementsAre("open_ads_request_success {}", "open_ads_show_success {'page':'OpenAd','u':0}"));
    EXPECT_THAT(Sent("cloud"), IsEmpty()) << "its revenue is not counted";
}

TEST(ServicesAppOpen, ALaterLaunchShowsOne) {
    BeAReturningPlayer();
    StartServices();
    EXPECT_TRUE(AdOnScreen());
}

TEST(ServicesAppOpen, NoneFollowsASlowLaunchOrAnotherAd) {
    BeAReturningPlayer();
    Settings::Set("ads_slow", "app-open");
    Settings::Set("ads_slow_seconds", "6");
    AdsManager& ads = StartServices();
    // The ad becomes ready only after 6 seconds, too late to interrupt a player who is already in
    // the game.
    RunSeconds(6);
    EXPECT_FALSE(AdOnScreen());

    ads.TryShowRewardAds(AdsType::songs, PageType::songs);
    WatchAd();
    RunSeconds(1);
    EXPECT_FALSE(AdOnScreen());

    LeaveFor(1);
    EXPECT_TRUE(AdOnScreen()) << "closing the rewarded ad lifts its block";
}

TEST(ServicesAppOpen, AnInterstitialThatNeverClosesBlocksItForAMinute) {
    Settings::Set("ads_broken", "interstitial");
    StartServices().ShowInterstitialVideo(PageType::result);
    RunFrames(2);

    // 59 seconds away are still within the block, and the one more below completes the minute.
    LeaveFor(59);
    EXPECT_FALSE(AdOnScreen());
    LeaveFor(1);
    EXPECT_TRUE(AdOnScreen());
}

TEST(ServicesAppOpen, AnAdOfFourHoursAgoIsReloadedRatherThanShown) {
    StartServices();
    LeaveFor(4 * 3600);
    // The stale ad is replaced during this second, so the next return finds a new one.
    RunSeconds(1);
    EXPECT_FALSE(AdOnScreen());
    LeaveFor(1);
    EXPECT_TRUE(AdOnScreen());
}

TEST(ServicesAppOpen, TheUnitsTakeTurnsAndFourFailuresBringAPauseOfTenSeconds) {
    sdk::AppOpenAds::Install(std::make_unique<WatchedAds>());
    Settings::Set("ads_empty", "app-open");
    StartServices();
    RunSeconds(9.5);
    // Units 1, 2, 3 and 1 again fail quickly, and then the pause begins, so there is no fifth
    // request within 9.5 seconds.
    EXPECT_EQ(WatchedAds::units, "1231");

    Settings::Set("ads_empty", "app-open-2");
    RunSeconds(30);
    // After the pause the turn goes on with unit 2, which is still empty, and then unit 3, which
    // loads. No request follows it in the remaining time.
    EXPECT_EQ(WatchedAds::units, "123123");
}

}  // namespace
}  // namespace services_test
