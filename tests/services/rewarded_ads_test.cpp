/*
 * Takes rewarded ads from the request to the close and checks which callbacks fire and what the
 * three back ends receive. All callbacks append to one list, heard, so a single expectation covers
 * both their choice and their order. Begin wires the manager and empties the logs, and Request
 * then registers fresh callbacks and asks for the ad. Settings that are to affect the first load
 * go in before Begin, as that is where loading starts.
 */
#include "engine/core/time.hpp"
#include "engine/device/device.hpp"
#include "engine/storage/settings.hpp"
#include "framework/data_manager.hpp"
#include "sdk/ads/ad_mediation.hpp"
#include "services/services_fixture.hpp"

namespace services_test {
namespace {

const std::string kRequest = "gt_ad_request {'ad_type':'adv','u':'0'}";
const std::string kAvailable = "gt_ad_send {'ad_type':'adv','ad_code':'ad_available','u':'0'}";
const std::string kShow = "gt_ad_show {'ad_type':'adv','ad_position':'revive','ad_position_type':'','u':'0'}";
const std::string kCounted = "user_set {'total_adv_show':1}";
const std::string kClosed = "adv_show_success {'page':'revive','ad_event_situation':'revive','ad_id':'rewarded','u':0}";

// The blanks at the end of two keys are part of the text as sent, although kShow has
// ad_position_type without one. The comparison is exact, so they have to stay.
std::string End(const std::string& result) {
    return "gt_ad_show_end {'ad_type':'adv','ad_position':'revive','ad_position_type ':'','result ':'" + result +
           "','u':'0'}";
}

class ServicesRewarded : public testing::Test, public Owner {
protected:
    void Begin() {
        AdsManager& ads = StartServices();
        // The comma expression notes the overlay and then answers 3, in step with the three
        // seconds after which a missing ad is given up.
        ads.m_onAdWatingWnd = {*this, [this] { return heard.push_back("overlay"), 3.0f; }};
        ads.m_onAdWatingWndClose = Note("overlay gone");
        ads.m_onAdNotReady.Connect(*this, Note("not ready"));
        ads.m_onDayAdvCountUpperlimit.Connect(*this, Note("limit"));
        // Reading each log once drops the lines from the start, so a test sees only its own.
        for (const char* backEnd : {"cloud", "events", "attribution"}) Sent(backEnd);
    }

    void Request() {
        AdsManager& ads = AdsManager::Instance();
        ads.AddRewardedViewCallback(Note("earned"));
        ads.AddRewardedViewNoCompleteCallback(Note("skipped"));
        ads.AddRewardAdFailCallback(Note("failed"));
        // The last argument notes the reason it is given, such as the closing "error" for a
        // missing ad, which none of the Note words could be mistaken for.
        ads.TryShowRewardAds(AdsType::revive, PageType::revive,
                             {*this, [this](const std::string& reason) { heard.push_back(reason); }});
    }

    Callback<> Note(std::string what) {
        // The text is captured by copy, because the callback runs long after Note has returned.
        return {*this, [this, what] { heard.push_back(what); }};
    }

    Lines heard;
};

TEST_F(ServicesRewarded, AWatchedAdStopsTheGameAndRewardsOnceItIsClosed) {
    Begin();
    Request();
    EXPECT_FALSE(AdOnScreen());

    RunFrames(2);
    // Read with the ad already up, so that the five seconds below must leave it unmoved. The ad's
    // own countdown goes on meanwhile, or closing it would be a skip.
    const double gameTime = Time::Now();
    TapAd("Stage");
    RunSeconds(5);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_THAT(heard, IsEmpty());

    TapAd("Close");
    EXPECT_THAT(heard, ElementsAre("earned"));
    EXPECT_EQ(DataManager::DayAdvCount.Get(), 1);
    EXPECT_THAT(Sent("cloud"),
                ElementsAre(kRequest, kAvailable, kShow, "adv_adclick {'ad_position':'revive','u':'0'}",
                            "Total_Ads_Revenue_001 {'value':0.02,'currency':'USD','u':'0'}",
                            "Ad_Impression_Revenue {'value':0.02,'currency':'USD','u':'0'}",
                            "Ad_Impression_Revenue_IS {'value':0.02,'currency':'USD','u':'0'}", End("success")));
    EXPECT_THAT(Sent("events"),
                ElementsAre("Total_Ads_Revenue_001 {'value':0.02,'currency':'USD','u':0}", kCounted, kClosed));
    EXPECT_THAT(Sent("attribution"), ElementsAre(kShow));

    // No callbacks are registered for this second ad, so anything new in heard would come from
    // those of the first.
    AdsManager::Instance().TryShowRewardAds(AdsType::revive, PageType::revive);
    WatchAd();
    EXPECT_THAT(heard, ElementsAre("earned")) << "a callback is good for one reward";
}

TEST_F(ServicesRewarded, ClosingEarlyIsASkip) {
    Begin();
    Request();
    RunSeconds(2.8);
    TapAd("Close");

    // 2.8 seconds are too few for the reward, while 3.1 are enough in other tests. The show is
    // still counted for the events back end, but not in DayAdvCount, and no revenue is sent.
    EXPECT_THAT(heard, ElementsAre("skipped"));
    EXPECT_EQ(DataManager::DayAdvCount.Get(), 0);
    EXPECT_THAT(Sent("cloud"), ElementsAre(kRequest, kAvailable, kShow, End("skip")));
    EXPECT_THAT(Sent("events"), ElementsAre(kCounted, kClosed));
    EXPECT_THAT(Sent("attribution"), ElementsAre(kShow));
}

TEST_F(ServicesRewarded, ALateAdIsAwaitedUnderTheOverlay) {
    // The load takes 3 seconds and StartServices runs for 1.5, so the request finds no ad ready
    // and has to wait.
    Settings::Set("ads_slow", "rewarded");
    Settings::Set("ads_slow_seconds", "3");
    Begin();
    Request();
    RunSeconds(1.5);
    EXPECT_THAT(heard, ElementsAre("overlay"));

    ASSERT_TRUE(RunUntil(AdOnScreen, 1));
    TapAd("Close");
    EXPECT_THAT(heard, ElementsAre("overlay", "overlay gone", "skipped"));
    EXPECT_THAT(Sent("cloud"), ElementsAre(kRequest, kAvailable, kShow, End("skip")));
    EXPECT_THAT(Sent("events"), ElementsAre(kCounted, kClosed));
    EXPECT_THAT(Sent("attribution"), ElementsAre(kShow));
}

TEST_F(ServicesRewarded, AMissingAdIsAskedForTwiceAndGivenUpAfterThreeSeconds) {
    Begin();
    Settings::Set("ads_empty", "all");
    Device::Override().networkReachable = false;
    // This first request uses up the ad that Begin loaded before ads ran out. The five seconds
    // afterwards let the attempts to replace it fail, and the logs and heard are then emptied, so
    // that the second request starts with nothing in stock.
    Request();
    WatchAd();
    RunSeconds(5);
    for (const char* backEnd : {"cloud", "events", "attribution"}) Sent(backEnd);
    heard.clear();

    Request();
    RunSeconds(2.9);
    // One "failed" for each of the two attempts. At 2.9 seconds the overlay is still up; at 3.1
    // the wait is over.
    EXPECT_THAT(heard, ElementsAre("overlay", "failed", "failed"));
    RunSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre("overlay", "failed", "failed", "overlay gone", "not ready", "error"));
    EXPECT_THAT(Sent("cloud"), ElementsAre(kRequest, End("fail"), End("fail"),
                                           "gt_ad_send {'ad_type':'adv','ad_code':'ad_not_available','u':'0'}"));
    EXPECT_THAT(Sent("events"), IsEmpty());
    EXPECT_THAT(Sent("attribution"), IsEmpty());
}

TEST_F(ServicesRewarded, AnAdThatFailsToDisplayIsReportedAndReplaced) {
    Settings::Set("ads_broken", "rewarded");
    Begin();
    Request();
    RunSeconds(0.5);

    EXPECT_THAT(heard, ElementsAre("failed"));
    // Half a second is enough for another ad to be loaded in place of the broken one.
    EXPECT_TRUE(AdsManager::Instance().IsAdVideoAvailable());
    EXPECT_LE(DataManager::LastOpenAdTime, WallClock::Now());
    EXPECT_THAT(Sent("cloud"), ElementsAre(kRequest, kAvailable, End("fail")));
    EXPECT_THAT(Sent("events"), IsEmpty());
    EXPECT_THAT(Sent("attribution"), IsEmpty());
}

TEST_F(ServicesRewarded, AFailedLoadIsRetriedAfterTwoSeconds) {
    Settings::Set("ads_empty", "rewarded");
    AdsManager& ads = StartServices();
    // Changed only after StartServices has run the first load, which therefore fails, while the
    // retry can succeed.
    Settings::Set("ads_empty", "");

    RunSeconds(2);
    // 3.5 seconds after the start there is still no ad, and at 3.9 there is: the two seconds of
    // waiting, then the load itself.
    EXPECT_FALSE(ads.IsAdVideoAvailable());
    RunSeconds(0.4);
    EXPECT_TRUE(ads.IsAdVideoAvailable());
}

TEST_F(ServicesRewarded, ALoadFailureBetweenRewardAndCloseDoesNotCostTheReward) {
    Begin();
    Request();
    RunSeconds(3.1);
    // The failure is raised by hand while the ad is still open and its reward already due. Closing
    // must give "earned" alone, without a "failed".
    sdk::AdMediation::Get().Rewarded().LoadFailed({"rewarded", "no fill"});
    TapAd("Close");
    EXPECT_THAT(heard, ElementsAre("earned"));
}

TEST_F(ServicesRewarded, TheThirtyFirstAdIsTheLastUntilMidnight) {
    Begin();
    // With 30 counted, one more ad is allowed and makes 31. The next request is refused before
    // even a request line is sent.
    DataManager::DayAdvCount.Add(30);
    Request();
    WatchAd();
    Sent("cloud");

    // Five seconds to midnight, on the same day the 31 were counted: any other day would start a
    // new count, and no limit would be heard.
    WallClock::SetManual(LocalTime{2026, 6, 15, 23, 59, 55}.ToUnix());
    Request();
    EXPECT_THAT(heard, ElementsAre("earned", "limit", "failed"));
    EXPECT_THAT(Sent("cloud"), IsEmpty());

    RunSeconds(5);
    Request();
    WatchAd();
    EXPECT_EQ(heard.back(), "earned");
    // The count is 1 and not 32, since it began again at midnight.
    EXPECT_EQ(DataManager::DayAdvCount.Get(), 1);
}

}  // namespace
}  // namespace services_test
