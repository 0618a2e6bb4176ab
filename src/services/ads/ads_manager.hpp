#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.hpp"
#include "engine/core/signal.hpp"
#include "services/ads/ad_network.hpp"
#include "services/ads/placements.hpp"

namespace game {

enum class AdPlayState { NONE, Load, PLAY, GIVEN, FAIL, CLOSE };

/// The interstitial unit that was shown last: `SettlementWnd` is the first, `OtherWnd` the second.
enum class LastInterAdShowed { None, SettlementWnd, OtherWnd };

/// The ad policy: whether an ad may be shown, and what follows from it. "Adv" is a rewarded ad, "adi" an interstitial.
///
///     ads.AddRewardedViewCallback({*this, [this] { Unlock(); }});
///     ads.TryShowRewardAds(AdsType::songs, PageType::songs);
class AdsManager final : public Component {
public:
    using FailCallback = Callback<void(const std::string& reason)>;

    /// A request is refused once the day's count is above these, so a day has one ad more.
    static constexpr int Adv_Max = 30;
    static constexpr int Adi_Max = 20;

    /// It lives on the template "Services", which the first call makes if no scene has brought it.
    static AdsManager& Instance();

    /// Each replaces the one before. The first two are forgotten once they have run, the third stays.
    void AddRewardedViewCallback(Callback<> onEarned) { m_onRewardAdDidClose = std::move(onEarned); }
    void AddRewardedViewNoCompleteCallback(Callback<> onSkip) { m_onRewardAdNoCompleteClose = std::move(onSkip); }
    void AddRewardAdFailCallback(Callback<> onFailed) { m_onRewardAdFail = std::move(onFailed); }
    void RemoveAllRewardListeners();
    void ClearAllAdCallback() { RemoveAllRewardListeners(); }

    /// Shows a rewarded ad, after waiting for one under the overlay if need be. `failCallback` hears that none came.
    void TryShowRewardAds(std::string_view type, std::string_view page, std::string_view situation,
                          FailCallback failCallback = {}, bool wait = true);
    void TryShowRewardAds(std::string_view type, PageType page, FailCallback failCallback = {}, bool wait = true) {
        TryShowRewardAds(type, EnumName(page), EnumName(page), std::move(failCallback), wait);
    }

    /// Past the daily cap and the overlay. With `wait`, an ad that is not loaded gets one more try.
    void ShowRewardAds(std::string_view type, bool wait);

    /// Calls either `onShown` or `onFail` before it returns. To hear of the close, set `ShowIntersAdCallback`.
    void ShowInterstitialVideo(std::string_view page, std::string_view situation, Callback<> onShown = {},
                               Callback<> onFail = {});
    void ShowInterstitialVideo(PageType page, Callback<> onShown = {}, Callback<> onFail = {}) {
        ShowInterstitialVideo(EnumName(page), EnumName(page), std::move(onShown), std::move(onFail));
    }

    void ShowBanner();

    /// Only for a player who has finished a game.
    void ShowBannerNotFirst();
    void HideBanner();
    AdNetwork::BANNER_STATUS GetBannerStatus() const { return mAdNetwork->bannerStatus; }

    /// Starts the first loads, a second from now.
    void CheckAdLoad();
    bool IsAdVideoAvailable() const { return mAdNetwork->isAdVideoAvailable(); }
    bool IsInterstitVideoAvailable() const { return mAdNetwork->isInterstitialVideoAvailable(); }
    void SetAdPosition(std::string position, std::string positionType);
    void ShowDebugView() { mAdNetwork->showDebugView(); }

    /// The network's notices.
    void RewardedVideoAdDidOpen();
    void RewardedVideoAdDidGiven();
    void RewardedVideoAdDidClose();
    void RewardedVideoAdDidClick();
    void RewardedVideoAdShowFailedEvent();
    void RewardedVideoAdSkipped();
    void InterstitialAdShowEvent();
    void InterstitialAdClosedEvent();
    void InterstitialAdClickedEvent();
    void InterstitialAdDisplayFailEvent();
    void InterstitialAdShowFailedEvent();

    void Fields(FieldList& fields) override { fields("mAdNetwork", mAdNetwork); }

    /// Runs whenever an interstitial closes or fails to display, until its setter clears it.
    Callback<> ShowIntersAdCallback;

    /// Opens the wait overlay and answers how many seconds to wait. Without it a request does not wait.
    Callback<float()> m_onAdWatingWnd;
    Callback<> m_onAdWatingWndClose;
    Callback<void(bool shown)> m_onShowBanner;
    Signal<> m_onAdNotReady;
    Signal<> m_onDayAdvCountUpperlimit;

    game::LastInterAdShowed LastInterAdShowed = game::LastInterAdShowed::None;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update(float dt) override;

    Routine NotAvailableToDo(std::string type, FailCallback failCallback, bool wait);
    void EndWait(std::string_view type, const FailCallback& failCallback, bool wait);
    Routine PrepareVideo(double delaySeconds, bool isFirstLoad);
    game::LastInterAdShowed ChooseInterstitial(std::string_view page) const;
    void ReportRewardedEnd(std::string_view result) const;
    void ReportClosed(std::string_view event, const std::string& unit) const;

    Handle<AdNetwork> mAdNetwork;
    AdPlayState mAdPlayState = AdPlayState::NONE;
    std::optional<double> m_LastIntersTime;

    std::string currentAdPosition;
    std::string currentAdType;
    std::string event_situation;

    Callback<> m_onRewardAdDidClose;
    Callback<> m_onRewardAdNoCompleteClose;
    Callback<> m_onRewardAdFail;
};

}  // namespace game
