/*
 * Exercises interstitial ads and the banner: how often they may show, what happens when a unit is
 * empty or broken, and what is reported. Ask requests an interstitial and returns the policy's
 * answer, after which a test watches the ad, lets it fail or moves the clock. The daily count and
 * the time since the last ad are kept by the services, so the order of requests within a test
 * matters.
 */
#include "engine/gui/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/settings.hpp"
#include "framework/data_manager.hpp"
#include "services/services_fixture.hpp"

namespace services_test {
namespace {

/// Whether the policy let it through.
bool Ask(std::string_view page = "result") {
    // One of the two callbacks has to run before the request returns. If neither does, reading the
    // empty optional throws and the test fails.
    std::optional<bool> shown;
    AdsManager::Instance().ShowInterstitialVideo(page, page, {Owner::Process(), [&] { shown = true; }},
                                                 {Owner::Process(), [&] { shown = false; }});
    return shown.value();
}

TEST(ServicesInterstitial, ItClosesAfterASecondAndRunsACallbackThatWasSetAfterTheRequest) {
    AdsManager& ads = StartServices();
    ASSERT_TRUE(Ask());
    int closes = 0;
    ads.ShowIntersAdCallback = {ads, [&] { ads.ShowIntersAdCallback = {}, ++closes; }};

    // The close button is still hidden after 0.9 seconds and can be tapped after 1.1.
    RunSeconds(0.9);
    ASSERT_TRUE(AdOnScreen());
    EXPECT_FALSE(FindObject("Ad")->Require("Close").ActiveSelf());
    RunSeconds(0.2);
    TapAd("Close");

    // Closing runs the callback once, although it was assigned when the ad was already on screen.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ads.LastInterAdShowed, LastInterAdShowed::OtherWnd);
    EXPECT_THAT(SentNames("cloud"), ElementsAre("gt_ad_request", "Ad_Impression_Revenue", "Ad_Impression_Revenue_IS"));
    EXPECT_THAT(
        Sent("events"),
        ElementsAre("adi_isready {'ready':1,'u':0}", "user_set {'total_adi_show':1}",
                    "adi_show_success {'page':'result','ad_event_situation':'result','ad_id':'interstitial-1','u':0}"));
}

TEST(ServicesInterstitial, TwentySecondsOfWallTimeLieBetweenTwo) {
    AdsManager& ads = StartServices();
    const double start = WallClock::Now();
    ASSERT_TRUE(Ask());
    WatchAd();

    // Sets the clock to 19.9 seconds after the start, however long watching the ad took. The 0.4
    // seconds further down then pass the limit of 20.
    WallClock::AdvanceManual(start + 19.9 - WallClock::Now());
    EXPECT_FALSE(Ask("SettlementWnd"));
    RunSeconds(0.4);
    EXPECT_TRUE(Ask("SettlementWnd"));
    EXPECT_EQ(ads.LastInterAdShowed, LastInterAdShowed::SettlementWnd);
}

TEST(ServicesInterstitial, TheTwentyFirstIsTheLastUntilMidnight) {
    StartServices();
    WallClock::SetManual(LocalTime{2026, 6, 15, 23, 59}.ToUnix());
    // With 20 already counted, the next ad is the twenty-first and last of the day.
    DataManager::DayAdiCount.Add(20);
    ASSERT_TRUE(Ask());
    WatchAd();

    // Thirty seconds exceed the gap of 20 between two ads, so the refusal comes from the daily
    // count. Thirty more carry the clock past midnight.
    RunSeconds(30);
    EXPECT_FALSE(Ask());
    RunSeconds(30);
    EXPECT_TRUE(Ask());
}

TEST(ServicesInterstitial, TheOtherUnitStandsInAndADisplayFailureStillLetsTheCallerGoOn) {
    // One unit has nothing to offer and the other breaks when shown, so the request is granted but
    // no ad gets displayed.
    Settings::Set("ads_empty", "interstitial-2");
    Settings::Set("ads_broken", "interstitial-1");
    AdsManager& ads = StartServices();
    ASSERT_TRUE(Ask());
    bool wentOn = false;
    ads.ShowIntersAdCallback = {ads, [&] { wentOn = true; }};

    RunSeconds(0.5);
    // A caller that waits for the ad to close would be stuck if the failure did not run this
    // callback.
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(ads.LastInterAdShowed, LastInterAdShowed::SettlementWnd);
    // An ad that was never seen must not use up the daily allowance.
    EXPECT_EQ(DataManager::DayAdiCount.Get(), 0);
    EXPECT_TRUE(ads.IsInterstitVideoAvailable());
}

TEST(ServicesInterstitial, OnlyOneFullScreenAdShowsAtATime) {
    AdsManager& ads = StartServices();
    bool failed = false;
    ads.AddRewardAdFailCallback({ads, [&] { failed = true; }});
    ASSERT_TRUE(Ask());
    // Asked for while the interstitial is up, so this request has to fail instead of queuing
    // behind it.
    ads.TryShowRewardAds(AdsType::songs, PageType::songs);

    WatchAd();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(AdOnScreen());
}

TEST(ServicesBanner, ItWaitsForAFinishedGameAndForItsLoadAndPaysWhenSeen) {
    Settings::Set("ads_empty", "banner");
    AdsManager& ads = StartServices();
    std::vector<bool> told;
    ads.m_onShowBanner = {ads, [&](bool shown) { told.push_back(shown); }};
    // No game has been finished yet, so this request is turned down.
    ads.ShowBannerNotFirst();
    EXPECT_EQ(ads.GetBannerStatus(), AdNetwork::BANNER_STATUS::FAILED);

    DataManager::FinishGameTimes.Set(1);
    // Now the request is accepted, but nothing has loaded, so no banner object exists yet.
    ads.ShowBannerNotFirst();
    EXPECT_FALSE(FindObject("BannerAd"));
    Settings::Set("ads_empty", "");
    // The request is not repeated: the banner has to appear by itself once its load succeeds.
    RunSeconds(1);
    EXPECT_TRUE(FindObject("BannerAd"));
    EXPECT_THAT(SentNames("cloud"), ElementsAre("Ad_Impression_Revenue", "Ad_Impression_Revenue_IS"));

    ads.ShowDebugView();
    EXPECT_THAT(FindObject("AdDebugger/Panel/Units")->Require<Text>().GetText(), testing::HasSubstr("banner: Ready"));

    ads.HideBanner();
    EXPECT_FALSE(FindObject("BannerAd"));
    // The listener hears one true and one false. The refused request and the wait for the load
    // told it nothing.
    EXPECT_THAT(told, ElementsAre(true, false));
}

}  // namespace
}  // namespace services_test
