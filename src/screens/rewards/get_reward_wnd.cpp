/*
 * Shows a reward as diamonds or as an outfit on a model, and grants it for free or after an ad.
 * Each queued offer passes through `InitRewardPop`, which adds it to a list and redraws the window
 * for it. `TakeRewards` then empties the list, grants what was in it, and moves an open results
 * window on to the next song.
 */
#include "screens/rewards/get_reward_wnd.hpp"

#include <algorithm>

#include "engine/gui/canvas_group.hpp"
#include "engine/gui/gui_tweens.hpp"
#include "engine/render/render_settings.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/outfit_data.hpp"
#include "gameplay/player/player.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/rewards/outfit_reward.hpp"
#include "screens/song_caption.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/windows/window_manager.hpp"

namespace game {
namespace {

constexpr int kDiamondsForOwnedOutfit = 500;
constexpr double kCloseShownAfterSeconds = 2;
constexpr double kCloseFadesAfterSeconds = 3;
constexpr double kCloseFadeSeconds = 1;

bool IsOwnedOutfit(const RewardData& reward) {
    const OutfitPtr outfit = OutfitOf(reward);
    return outfit && outfit->IsUnLock();
}

// Used both for showing and for granting. An outfit the player already owns counts as diamonds,
// 500 of them.
bool GrantsDiamonds(const RewardData& reward) {
    return reward.reward_type == RewardData::kDiamonds || IsOwnedOutfit(reward);
}

int DiamondsOf(const RewardData& reward) {
    // A reward never takes diamonds away.
    return reward.reward_type == RewardData::kDiamonds ? std::max(reward.amount, 0) : kDiamondsForOwnedOutfit;
}

void Grant(const RewardData& reward, bool forAd) {
    // Ownership is asked again at this moment, not remembered from when the reward was shown.
    if (GrantsDiamonds(reward)) return MyDataManager::DiamondCount.Add(DiamondsOf(reward));

    const OutfitPtr outfit = OutfitOf(reward);
    // An outfit that its table lacks grants nothing.
    if (!outfit) return;
    KindOf(reward)->Grant(*outfit);
    if (forAd) KindOf(reward)->ReportUnlock(*outfit, "adv");
    DressRider();
}

}  // namespace

void GetRewardWnd::Offer(std::shared_ptr<RewardData> reward) {
    WindowManager::AddPopWnd(Instance(), PopListType::settlementWnd, [reward] { Instance().InitRewardPop(reward); });
    WindowManager::GetPopWnd(PopListType::settlementWnd);
}

void GetRewardWnd::OnOpen() {
    RenderSettings::Current().fog = false;
    WinStyle += WindowStyle::KeepOriginal;

    BindClick("GetBtn", [this] { TakeRewards(false); });
    BindClick("AdBtn", &GetRewardWnd::RequestAd);
    BindClick("CloseBtn", &GetRewardWnd::OnClickCloseBtn);
    Start(RevealCloseBtn());
    ReportSongPage("rewards", *GameManager::Instance().CurrentSongData());
}

Routine GetRewardWnd::RevealCloseBtn() {
    co_await Seconds{kCloseShownAfterSeconds};
    SetShown("CloseBtn", true);

    // The button appears at 2 seconds, starts its fade at 3 and finishes at 4. Only then is it
    // made to react to presses.
    auto& group = Part<CanvasGroup>("CloseBtn");
    TweenAlpha(group, 1, kCloseFadeSeconds)
        .SetDelay(kCloseFadesAfterSeconds - kCloseShownAfterSeconds)
        .OnComplete(group, [&group] { group.SetInteractable(true); });
}

void GetRewardWnd::InitRewardPop(std::shared_ptr<RewardData> reward) {
    // Marked when it is shown, not when it is taken, so this happens even if the player closes the
    // pop-up.
    reward->SetIsUnLock(true);
    // An unknown type stops here and never enters the list, so `ShowOutfit` and `Grant` can use
    // `KindOf` without testing for null.
    if (reward->reward_type != RewardData::kDiamonds && !KindOf(*reward)) return GameLog::Error("奖励类型错误");
    m_rewards.push_back(reward);

    const bool diamonds = GrantsDiamonds(*reward);
    SetShown("DiamondContent", diamonds);
    SetShown("ShopContent", !diamonds);
    // An `adv` of 0 means free; anything else shows the ad button instead.
    SetShown("GetBtn", reward->adv == 0);
    SetShown("AdBtn", reward->adv != 0);
    if (diamonds) {
        SetText("DiamondContent/Amount", "+" + std::to_string(DiamondsOf(*reward)));
    } else {
        ShowOutfit(*reward);
    }
}

void GetRewardWnd::ShowOutfit(const RewardData& reward) {
    SetShown("clothNode", reward.reward_type == RewardData::kClothes);
    SetShown("hairNode", reward.reward_type == RewardData::kHair);

    // The model's own first frame puts on what is equipped, so the reward goes on again after that.
    auto& model = Part("CharacterChanger").Child(0).Require<QV::Player>();
    // Holds copies of the setter and the id, because the action can run again after this call has
    // returned and `reward` is out of reach.
    model.InitAction = {model, [&model, wear = KindOf(reward)->wear, id = reward.reward_id] { (model.*wear)(id); }};
    model.RefreshBodyAndHair();
    model.InitAction();
}

void GetRewardWnd::RequestAd() {
    AdsManager::Instance().AddRewardedViewCallback({*this, [this] { TakeRewards(true); }});
    AdsManager::Instance().TryShowRewardAds(AdsType::reward, PageType::reward);
}

void GetRewardWnd::TakeRewards(bool forAd) {
    // The list is emptied before anything is granted, so a second call finds nothing to give.
    for (const auto& reward : std::exchange(m_rewards, {})) Grant(*reward, forAd);
    // Without an open results window, the rewards are granted and only this pop-up closes.
    if (SettlementWnd* results = SettlementWnd::Find()) results->GetRewardAndLoadNextSong();
    Close();
}

void GetRewardWnd::OnClickCloseBtn() {
    const int resultsSeen = MyDataManager::OpenSettlementWndTimes.Get();
    // Only the first two results are reported, each under its own code.
    if (resultsSeen == 1 || resultsSeen == 2) {
        const int songId = GameManager::Instance().CurrentSongData()->SongId;
        AnalyticHelper::SetButtonClick(resultsSeen == 1 ? "011" : "013", "SettlementWnd", songId);
    }
    Close();
}

}  // namespace game
