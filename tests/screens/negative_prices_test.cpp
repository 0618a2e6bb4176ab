/*
 * Gives a song, three outfits and a reward a negative amount, then tries to buy or collect them
 * through the real windows. The wallet starts with 5000, so both a payment and a gain would show.
 * The rows are edited in the shared tables, which is why a price is changed before the purchase is
 * tried.
 */
#include <fmt/core.h>

#include "framework/tables/outfit_data.hpp"
#include "framework/tables/reward_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "home_fixture.hpp"
#include "screens/rewards/get_reward_wnd.hpp"
#include "screens/song_list/normal_song_card.hpp"
#include "screens/store/outfit_kind.hpp"

namespace game {
namespace {

constexpr int kDiamondOnlySong = 8;
constexpr int kDiamondReward = 2;
constexpr int kWallet = 5000;

class ScreensNegativePrice : public HomeFixture {
protected:
    ScreensNegativePrice() : HomeFixture({}, {"DiamondCount=" + std::to_string(kWallet)}) {}
};

TEST_F(ScreensNegativePrice, ASongIsNotBoughtAndTheWalletStaysAsItWas) {
    const SongPtr song = SongDataManager::Instance().GetItem(kDiamondOnlySong);
    // If this price were simply subtracted, the wallet would grow: 5000 - (-500) = 5500.
    song->UnlockNum = -500;
    Play("tap PrepareWnd/SonglistBtn\nuntil SongListWnd");
    playtest::FindByPath("SongListWnd/NormalSongCard")->Require<NormalSongCard>().SetSongData(song);
    Play("poke SongListWnd/NormalSongCard\nwait 1");
    EXPECT_FALSE(song->IsUnLock());
    EXPECT_EQ(Wallet(), kWallet);
    Play("tap SongListWnd/CloseButton\nuntil PrepareWnd");
}

TEST_F(ScreensNegativePrice, NoOutfitIsBoughtAndTheWalletStaysAsItWas) {
    const std::pair<EStoreType, const char*> tabs[] = {
        {EStoreType::Pose, "PoseTab"}, {EStoreType::Hair, "HairTab"}, {EStoreType::Surfer, "SurferTab"}};
    Play("tap PrepareWnd/SkinBtn");
    for (const auto& [kind, tab] : tabs) {
        // Names the tab in a failure message, as the three passes share the same checks.
        SCOPED_TRACE(tab);
        const OutfitPtr outfit = OutfitKind::Of(kind).Find(2);
        // Makes sure that the outfit is sold for diamonds, since for another kind of unlocking the
        // test would pass without the price being used.
        ASSERT_EQ(outfit->UnLockType(), EUnLockType::Diamond);
        outfit->LockNum = -400;
        Play(fmt::format("tap StoreWnd/{}\ntap StoreWnd/Content/1\ntap StoreWnd/DiamondButton\nwait 1", tab));
        EXPECT_FALSE(outfit->IsUnLock());
        EXPECT_EQ(Wallet(), kWallet);
    }
}

TEST_F(ScreensNegativePrice, ARewardTakesNoDiamonds) {
    const auto reward = RewardDataManager::Instance().GetItem(kDiamondReward);
    // Added as it stands, this would leave 5000 - 300 = 4700.
    reward->amount = -300;
    GetRewardWnd::Offer(reward);
    Play("tap GetRewardWnd/GetBtn\ngone GetRewardWnd 60");
    EXPECT_EQ(Wallet(), kWallet);
}

}  // namespace
}  // namespace game
