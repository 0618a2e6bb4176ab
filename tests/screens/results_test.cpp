/*
 * Puts made-up scores and stars into the results window and checks the diamonds, the loads, the
 * stars and the records that follow. Finish begins a new run, sets its outcome and opens the
 * window, so one launch can serve several results. LaunchAndStart has to come first, and it also
 * sets the count of loads to zero. The last test needs no game and checks the zones of the dial by
 * themselves.
 */
#include "framework/tables/global_data.hpp"
#include "screens/results/rate_us_wnd.hpp"
#include "screens/results/rotate_arrow.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/run_screens_fixture.hpp"
#include "ui/widgets/com_star.hpp"

namespace game {
namespace {

class ScreensResults : public RunScreensFixture {
protected:
    /// A run of its own, and its results.
    static SettlementWnd& Finish(int score, int stars = 2) {
        // The score and the stars are set after the new run has begun and before the window opens,
        // so that the window finds them in place.
        Game().ClearDataStartGame();
        Game().Score = score;
        Game().SetStarCount(stars);
        GlobalFunc::OpenWnd<SettlementWnd>();
        return SettlementWnd::Instance();
    }

    static int LitStars() {
        const auto stars = SettlementWnd::Instance().WndObject()->GetAllInChildren<ComStar>();
        return static_cast<int>(std::ranges::count_if(stars, &ComStar::IsActive));
    }
};

// The reward is the score divided by the rate, rounded down, times the bet, and at least 50. A
// score of 199 at rate 10 gives 19, and 19 x 3 = 57, while 100 gives 10 x 3 = 30 and is raised to
// 50. The rates "0" and "many" count as 10, so 1000 with a bet of 2 gives 200.
TEST_F(ScreensResults, TheRewardIsTheBetTimesWholeTensOfScoreAndAtLeastFifty) {
    struct Case {
        int score, bet;
        const char* rate;
        int diamonds;
    };
    LaunchAndStart({"ads_empty=all"});
    for (const Case& c : {Case{0, 1, "10", 50},
                          {100, 3, "10", 50},
                          {199, 3, "10", 57},
                          {1000, 2, "20", 100},
                          {1000, 2, "0", 200},
                          {1000, 2, "many", 200}}) {
        GlobalDataManager::Instance().mNameGroups.at("DiamondRate")->value = c.rate;
        Mode().bet = c.bet;
        EXPECT_EQ(TextOf(Finish(c.score), "DiamondTxt"), std::to_string(c.diamonds)) << c.score << " " << c.rate;
        // Closed before the next case, so that its window is opened anew and works out its own
        // reward.
        SettlementWnd::CloseIfOpen();
    }
}

TEST_F(ScreensResults, TapsDuringTheDiamondsFlightNeitherPayNorLoadAgain) {
    LaunchAndStart();
    const int before = Wallet();
    Finish(1000);
    Play(R"(tap SettlementWnd/GetBounsBtn
            poke SettlementWnd/GetBounsBtn
            poke SettlementWnd/Adbtn
            gone SettlementWnd
            wait 10)");
    // With the bet at 1, a score of 1000 is worth 100. A second payment would make it 200, and a
    // second load would show in the count below.
    EXPECT_EQ(Wallet(), before + 100);
    EXPECT_EQ(Mode().loads, 1);
    EXPECT_EQ(Game().CurrentSongData()->SongId, 2);
}

TEST_F(ScreensResults, AnAdPaysTheMultiplierUnderThePointerAndContinuingEarlyLoadsOnce) {
    LaunchAndStart({"ads_empty=interstitial"});
    const int before = Wallet();
    const SettlementWnd& results = Finish(1000);
    driver->RunFor(2.1);
    // The plain reward is 100, so the button reads 500 at the fivefold zone and 300 at the
    // threefold one. Waiting for one and then the other shows that the text follows the pointer,
    // and leaves it on 300 for the press.
    ASSERT_TRUE(driver->RunUntil([&] { return TextOf(results, "Adbtn/DiamondText") == "500"; }, 2));
    ASSERT_TRUE(driver->RunUntil([&] { return TextOf(results, "Adbtn/DiamondText") == "300"; }, 2));

    // Pressed with no frames run in between, so the ad should pay 300. The window shows the 200
    // that come on top of the plain 100.
    Play(R"(poke SettlementWnd/Adbtn
            until SettlementWnd/AddDiamond
            expect text SettlementWnd/AddDiamond +200
            tap SettlementWnd/AdAfterContinue
            wait 10)");
    EXPECT_EQ(Wallet(), before + 300);
    EXPECT_EQ(Mode().loads, 1);
}

TEST_F(ScreensResults, AnAdClosedEarlyLeavesThePlainRewardAndSkippingPaysNothing) {
    LaunchAndStart({"ads_empty=interstitial"});
    const int before = Wallet();
    Finish(1000);
    Play("ads manual\ntap SettlementWnd/Adbtn\ntap Ad/Close\ngone Ad\nwait 1");
    // An ad closed early pays nothing by itself, and the window stays usable, so the plain reward
    // can still be collected below.
    EXPECT_EQ(Wallet(), before);
    Play("tap SettlementWnd/GetBounsBtn\nuntil DownloadWnd\ngone DownloadWnd");
    EXPECT_EQ(Wallet(), before + 100);

    Finish(1000);
    Play("tap SettlementWnd/NoTxt\nuntil DownloadWnd\nwait 3");
    EXPECT_EQ(Wallet(), before + 100);
}

TEST_F(ScreensResults, StarsWaitForTheInterstitialAndOnlyBetterRunsAreRecorded) {
    LaunchAndStart();
    const SongPtr song = Game().CurrentSongData();
    const int level = MyDataManager::PlayerLevel.Get();

    Finish(300, 2);
    // No star is lit as long as the interstitial is there. After it the first is lit, and the
    // second follows within 0.6 seconds.
    EXPECT_EQ(LitStars(), 0);
    Play("until SettlementWnd/FailedText");
    EXPECT_EQ(LitStars(), 1);
    driver->RunFor(0.6);
    EXPECT_EQ(LitStars(), 2);
    // Two stars count as a failed run and leave the level alone; the run with three stars below
    // raises it by one.
    EXPECT_EQ(MyDataManager::PlayerLevel.Get(), level);
    SettlementWnd::CloseIfOpen();

    Finish(200, 3);
    Play("until SettlementWnd/VictoryText");
    EXPECT_EQ(MyDataManager::PlayerLevel.Get(), level + 1);
    SettlementWnd::CloseIfOpen();

    Finish(250, 1);
    // The best score and the best stars are kept apart: 300 comes from the first run and 3 stars
    // from the second. The last run beats neither, and the total is 3 and not 2 + 3 + 1 = 6, so
    // only the gain is added.
    EXPECT_EQ(song->BestScore(), 300);
    EXPECT_EQ(song->StarNum(), 3);
    EXPECT_EQ(MyDataManager::StarCount.Get(), 3);
}

TEST_F(ScreensResults, TheRiderStaysWhereItStoppedAndGoesWithTheWindow) {
    LaunchAndStart({"ads_empty=all"});
    // The counting mode has no rider of its own, so the test supplies one.
    Mode().rider = &SceneObject::Create("Rider");
    Mode().rider->SetPosition({1, -2, 700});
    Finish(0);

    Play("resize 720 960\nwait 0.1");
    EXPECT_LT(glm::distance(Mode().rider->Position(), Vec3(1, -2, 700)), 0.01f);
    Play("tap SettlementWnd/NoTxt\nwait 0.1");
    // The handle tests false once the object is destroyed, so this shows that the rider went
    // together with the window.
    EXPECT_FALSE(Mode().rider);
}

TEST_F(ScreensResults, OnlyAnAnswerEndsTheAskingForARating) {
    LaunchAndStart();
    GlobalFunc::OpenWnd<RateUsWnd>();
    Play("tap RateUsWnd/CloseBtn\ngone RateUsWnd");
    // Closing the window is not an answer, so the game may ask again.
    EXPECT_TRUE(MyDataManager::IsCanPopRateUs.Get());

    GlobalFunc::OpenWnd<RateUsWnd>();
    Play("tap RateUsWnd/TopScore\ngone RateUsWnd");
    EXPECT_FALSE(MyDataManager::IsCanPopRateUs.Get());
    EXPECT_TRUE(MyDataManager::RateUsIsAlready.Get());
    // The number after the # matches the two openings above, the one that was closed included.
    EXPECT_EQ(MyDataManager::PopRateUsDateAndTimes.Get(), "6/15/2026#2");
}

TEST(ScreensDial, TheBordersOfTheZonesBelongToTheMiddleAndTheEnds) {
    struct Case {
        float degrees;
        int magnification, label;
    };
    // The magnification is the same on both sides while the label is not: 20 and -10.1 both give
    // 3, with labels 1 and 3. At exactly 10 or -10 the middle wins with 5, and at 30 or -30 the
    // end zones win with 2.
    for (const Case& c :
         {Case{36, 2, 0}, {30, 2, 0}, {20, 3, 1}, {10, 5, 2}, {-10, 5, 2}, {-10.1f, 3, 3}, {-30, 2, 4}}) {
        EXPECT_EQ(RotateArrow::ZoneAt(c.degrees).magnification, c.magnification) << c.degrees;
        EXPECT_EQ(RotateArrow::ZoneAt(c.degrees).label, c.label) << c.degrees;
    }
}

}  // namespace
}  // namespace game
