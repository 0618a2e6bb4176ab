/*
 * Pops up an offer of 1000 diamonds for an ad, and once the reward is granted runs the caller's
 * retry.
 */
#include "screens/rewards/get_diamond_wnd.hpp"

#include "framework/my_data_manager.hpp"
#include "services/ads/ads_manager.hpp"
#include "ui/windows/window_manager.hpp"

namespace game {
namespace {

constexpr int kDiamondsForAd = 1000;

}  // namespace

void GetDiamondWnd::Offer(Callback<> retry) {
    // The retry is handed over when the queued pop-up is set up, not at the time of the offer.
    WindowManager::AddPopWnd(Instance(), PopListType::getDiamondWnd, [retry] { Instance().AdsCallBack = retry; });
    WindowManager::GetPopWnd(PopListType::getDiamondWnd);
}

void GetDiamondWnd::PayForAd() { MyDataManager::DiamondCount.Add(kDiamondsForAd); }

void GetDiamondWnd::OnOpen() {
    SetShown("GetDiamondPanel", true);
    SetText("Amount", "+" + std::to_string(kDiamondsForAd));
    BindClick("CloseBtn", [this] { Close(); });
    BindClick("GetDiamondBtn", &GetDiamondWnd::RequestAd);
}

void GetDiamondWnd::RequestAd() {
    AdsManager::Instance().AddRewardedViewCallback({*this, [this] { Grant(); }});
    AdsManager::Instance().TryShowRewardAds(AdsType::getDiamond, PageType::getDiamond);
}

void GetDiamondWnd::Grant() {
    // The wallet is filled first so that the retry finds the diamonds there. Closing comes last,
    // since `OnClose` empties the callback.
    PayForAd();
    AdsCallBack();
    Close();
}

}  // namespace game
