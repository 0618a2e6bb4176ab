/*
 * Unlocks a song for diamonds or for a rewarded ad, then hands it to the game manager as the
 * current song. Both ways meet in one function that unlocks, reports and starts, so the diamond
 * path takes its payment just before calling it.
 */
#include "screens/song_list/song_unlock.hpp"

#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {
namespace {

void UnlockAndPlay(const SongPtr& song, std::string_view how) {
    song->SetIsUnLock(true);
    AnalyticHelper::FireEvent(Event_DataType::unlock_song,
                              {{"song_id", song->SongId}, {"song_name", song->Name}, {"unlock_type", how}});
    GameManager::Instance().InitCurrentSongData(song);
}

void BuyIfAffordable(const SongPtr& song) {
    // An unlocked song returns before the payment, so running the callback a second time plays it
    // without charging again.
    if (song->IsUnLock()) return GameManager::Instance().InitCurrentSongData(song);
    // The retry after an ad comes here without the check of the first tap.
    if (song->UnlockNum < 0 || MyDataManager::DiamondCount.Get() < song->UnlockNum) return;

    MyDataManager::DiamondCount.Add(-song->UnlockNum);
    UnlockAndPlay(song, "diamond");
}

}  // namespace

void BuyAndPlay(const SongPtr& song) {
    GameManager& manager = GameManager::Instance();
    // The callback holds its own share of the row, which keeps the song alive after the caller's
    // reference has gone.
    const Callback<> buy{manager, [song] { BuyIfAffordable(song); }};
    if (song->IsUnLock() || manager.IsCanBuy(song->UnlockNum, buy)) buy();
}

void WatchAdAndPlay(const SongPtr& song) {
    AdsManager& ads = AdsManager::Instance();
    ads.AddRewardedViewCallback({ads, [song] { UnlockAndPlay(song, "adv"); }});
    ads.TryShowRewardAds(AdsType::songs, PageType::songs);
}

}  // namespace game
