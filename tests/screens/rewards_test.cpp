/*
 * Plays through the rewards for reaching a level, the diamonds earned by an ad, and the strip that
 * shows what lies ahead. Most tests offer a reward or raise the stored level, then click through
 * the window and read the wallet and the worn outfit. Amounts are edited in the shared table, so a
 * change has to come before the offer.
 */
#include <algorithm>

#include "engine/gui/image.hpp"
#include "framework/tables/outfit_data.hpp"
#include "gameplay/run/game_manager.hpp"
#include "home_fixture.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/rewards/get_reward_wnd.hpp"
#include "screens/rewards/outfit_reward.hpp"

namespace game {
namespace {

/// The shipped rewards begin: 500 diamonds at level 2, clothes at 3, 500 for an ad at 4, hair at 5.
class ScreensRewards : public HomeFixture {
protected:
    static std::shared_ptr<RewardData> RewardOf(int level) { return RewardDataManager::Instance().GetItem(level); }
};

TEST_F(ScreensRewards, RewardsDueTogetherAreEachGrantedOnceWithOneLoad) {
    support::LogCapture log;
    // Differs from the 500 of the other diamond reward, so the total tells which were paid: 300 +
    // 500 = 800, with neither missing nor doubled.
    RewardOf(2)->amount = 300;
    GlobalFunc::OpenWnd<SettlementWnd>();
    Play("wait 1\ngone Ad 60");
    // Jumping to 6 makes the rewards of levels 2 to 5 due at the same time.
    MyDataManager::PlayerLevel.Set(6);
    Play("until GetRewardWnd/hairNode\ntap GetRewardWnd/GetBtn 60\ngone SettlementWnd\ngone GetRewardWnd");

    EXPECT_EQ(Wallet(), 800);
    EXPECT_EQ(MyDataManager::PlayerSkinID.Get(), 3);
    EXPECT_EQ(MyDataManager::PlayerHairID.Get(), 3);
    // The phrase means "start the game", so counting the lines that end with it counts the starts.
    EXPECT_EQ(std::ranges::count_if(log.lines, [](const auto& line) { return line.ends_with("开始游戏"); }), 1);
    EXPECT_TRUE(log.faults.empty());
}

TEST_F(ScreensRewards, ItShowsTheDiamondsThatItGrants) {
    RewardOf(2)->amount = 300;
    GetRewardWnd::Offer(RewardOf(2));
    EXPECT_EQ(TextOf("GetRewardWnd/DiamondContent/Amount"), "+300");
    Play("tap GetRewardWnd/GetBtn\ngone GetRewardWnd 60");
    EXPECT_EQ(Wallet(), 300);
}

TEST_F(ScreensRewards, AnOwnedOutfitBecomesDiamondsAndNeedsNoResultsWindow) {
    // The reward is already owned, so the window offers 500 diamonds in its place, by way of the
    // ad button alone. The worn skin stays 1, as nothing new is put on.
    OutfitOf(*RewardOf(7))->SetIsUnLock(true);
    GetRewardWnd::Offer(RewardOf(7));
    EXPECT_TRUE(Shows("GetRewardWnd/DiamondContent"));
    EXPECT_EQ(TextOf("GetRewardWnd/DiamondContent/Amount"), "+500");
    EXPECT_FALSE(Shows("GetRewardWnd/GetBtn"));
    Play("tap GetRewardWnd/AdBtn\ngone GetRewardWnd 60");

    EXPECT_EQ(Wallet(), 500);
    EXPECT_EQ(MyDataManager::PlayerSkinID.Get(), 1);
    EXPECT_TRUE(Shows("PrepareWnd"));
}

TEST_F(ScreensRewards, ClosingTakesFourSecondsAndForfeitsTheReward) {
    MyDataManager::PlayerLevel.Set(3);
    // The button does nothing at 3.7 seconds and works at 4.2, which puts the four seconds between
    // the two pokes.
    Play("wait 3.7\npoke GetRewardWnd/CloseBtn");
    ASSERT_TRUE(GetRewardWnd::Exist());
    Play("wait 0.5\npoke GetRewardWnd/CloseBtn");

    // Storing the same level again must not bring the forfeited reward back.
    MyDataManager::PlayerLevel.Set(3);
    EXPECT_FALSE(GetRewardWnd::Exist());
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(ScreensRewards, DiamondsForAnAdArriveBeforeThePurchaseIsTriedAgain) {
    int walletAtRetry = 0;
    // The wallet is empty, so the purchase is refused and the callback is kept for later. It notes
    // the wallet at the moment of the retry, and 1000 there means that the diamonds had already
    // arrived.
    EXPECT_FALSE(GameManager::Instance().IsCanBuy(400, {Owner::Process(), [&] { walletAtRetry = Wallet(); }}));
    Play("tap GetDiamondWnd/GetDiamondBtn\ngone GetDiamondWnd 60");
    EXPECT_EQ(walletAtRetry, 1000);
}

TEST_F(ScreensRewards, TheStripShowsTheBandOfFiveLevelsAndTheOutfitsAhead) {
    struct Case {
        int level;
        float fill;
        const char* stops;
    };
    // Levels 0 and 5 both show the band 1 to 5, and 6 opens the next one with 1 / 5 = 0.2 of the
    // bar filled. Reached stops are in brackets, and a star stands for a prize ahead in place of
    // its number.
    for (const Case& each : {Case{0, 0, "1 2 * 4 * "}, Case{5, 1, "[1][2][3][4][5]"}, Case{6, 0.2f, "[6]* 8 * 10 "}}) {
        // Stored before the strip is created, so that the strip finds the level when it starts.
        Preferences::SetInt("UnlockedSongsCount", each.level);
        SceneObject& strip = Instantiate("UI/Parts/RewardStrip");
        driver.RunFrame();

        std::string stops;
        strip.Walk(
            [&](SceneObject& part) {
                if (part.Name() == "Ahead") stops += part.Require<Text>().GetText() + " ";
                if (part.Name() == "Reached") stops += "[" + part.Require<Text>().GetText() + "]";
                if (part.Name() == "Prize") stops += "* ";
            },
            Inactive::Skip);
        EXPECT_EQ(stops, each.stops);
        EXPECT_FLOAT_EQ(strip.Search("Fill")->Require<Image>().FillAmount(), each.fill);
    }
}

}  // namespace
}  // namespace game
