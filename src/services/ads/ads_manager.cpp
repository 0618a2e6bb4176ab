/*
 * Decides when an ad may be shown and turns the network's notices into callbacks, counts and
 * reports. A rewarded request passes the daily cap, waits in NotAvailableToDo until an ad is
 * loaded or patience runs out, and ends in EndWait. An interstitial request is accepted or refused
 * within the call. The notices of both kinds drive the one mAdPlayState, in which GIVEN must
 * survive until the close to earn the reward. Position and situation are kept in members for the
 * later reports.
 */
#include "services/ads/ads_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/delay.hpp"
#include "engine/scene/template.hpp"
#include "framework/data_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "services/platform/quenda_sdk_controller.hpp"

namespace game {
namespace {

using enum FireEventType;

constexpr double kInterstitialSpacingSeconds = 20;
constexpr double kReloadWhileWaitingSeconds = 2;
constexpr double kSecondTrySeconds = 3;
constexpr double kFirstLoadDelaySeconds = 1;
constexpr double kNetworkStartSeconds = 0.1;
// Passed to SetOpenAdWaitTime when an ad is shown; its close sets the wait back to 0.
constexpr int kOpenAdBlockByRewardedSeconds = 3600;
constexpr int kOpenAdBlockByInterstitialSeconds = 60;

Handle<AdsManager> instance;

void LiftOpenAdBlock() { DataManager::SetOpenAdWaitTime(0); }

/// The count of a lifetime, stored and reported under the same name.
void CountShow(UserProperty total) {
    const Preference<int> count{std::string(EnumName(total))};
    count.Add(1);
    AnalyticHelper::AddUserSet(count.Key(), {{count.Key(), count.Get()}});
}

}  // namespace

REGISTER_COMPONENT(AdsManager);

AdsManager& AdsManager::Instance() {
    // Relies on the template's OnCreate to have set instance by the time Instantiate returns.
    if (!instance) Instantiate("Services");
    return *instance;
}

void AdsManager::OnCreate() {
    instance = this;
    KeepAcrossScenes(Object());
}

void AdsManager::OnFirstFrame() { mAdNetwork->init(); }

void AdsManager::Update(float) {
    // FAIL and CLOSE last until the next update, and Load turns to PLAY there. GIVEN is left
    // alone, however many frames pass before the ad closes.
    if (mAdPlayState == AdPlayState::FAIL || mAdPlayState == AdPlayState::CLOSE) mAdPlayState = AdPlayState::NONE;
    if (mAdPlayState == AdPlayState::Load) mAdPlayState = AdPlayState::PLAY;
}

void AdsManager::CheckAdLoad() { Start(PrepareVideo(kFirstLoadDelaySeconds, true)); }

Routine AdsManager::PrepareVideo(double delaySeconds, bool isFirstLoad) {
    // A single pause, not a wait for success: the loads go out even if the network is still
    // starting. A first load on a cold start comes after 0.1 + 1 = 1.1 seconds.
    if (!mAdNetwork->isInitialized()) co_await Seconds{kNetworkStartSeconds};
    if (delaySeconds > 0) co_await Seconds{delaySeconds};

    mAdNetwork->cacheInterstitialVideo();
    if (isFirstLoad && !IsAdVideoAvailable()) mAdNetwork->cacheAdVideo();
}

void AdsManager::SetAdPosition(std::string position, std::string positionType) {
    currentAdPosition = std::move(position);
    currentAdType = std::move(positionType);
}

void AdsManager::RemoveAllRewardListeners() {
    m_onRewardAdFail = {};
    m_onRewardAdNoCompleteClose = {};
    m_onRewardAdDidClose = {};
}

void AdsManager::TryShowRewardAds(std::string_view type, std::string_view page, std::string_view situation,
                                  FailCallback failCallback, bool wait) {
    // Refused before anything is stored or reported. The registered fail listener runs here, while
    // failCallback is called from EndWait alone.
    if (DataManager::DayAdvCount.Get() > Adv_Max) {
        m_onDayAdvCountUpperlimit();
        return m_onRewardAdFail();
    }
    currentAdPosition = page;
    event_situation = situation;
    AnalyticHelper::FireEvent("gt_ad_request", {{"ad_type", "adv"}}, {Firebase});
    // The type is copied because the coroutine may outlive the caller's string_view.
    Start(NotAvailableToDo(std::string(type), std::move(failCallback), wait));
}

Routine AdsManager::NotAvailableToDo(std::string type, FailCallback failCallback, bool wait) {
    if (!IsAdVideoAvailable()) {
        const double patienceSeconds = m_onAdWatingWnd();
        double waitedSeconds = 0;
        double nextReloadSeconds = kReloadWhileWaitingSeconds;

        mAdNetwork->cacheAdVideo();
        // With 5 seconds of patience, loads are asked for at the start and just past 2 and 4
        // seconds, and the wait ends just past 5. A patience of 0 breaks off at the first nonzero
        // delta, before another frame is awaited.
        while (!IsAdVideoAvailable()) {
            waitedSeconds += Time::Delta();
            if (waitedSeconds > patienceSeconds) break;

            co_await NextFrame{};
            if (waitedSeconds > nextReloadSeconds) {
                nextReloadSeconds += kReloadWhileWaitingSeconds;
                mAdNetwork->cacheAdVideo();
            }
        }
        m_onAdWatingWndClose();
    }
    EndWait(type, failCallback, wait);
}

void AdsManager::EndWait(std::string_view type, const FailCallback& failCallback, bool wait) {
    // The wait ends the same way with or without an ad, so the availability is asked anew here.
    if (IsAdVideoAvailable()) {
        AnalyticHelper::FireEvent("gt_ad_send", {{"ad_type", "adv"}, {"ad_code", "ad_available"}}, {Firebase});
        return ShowRewardAds(type, wait);
    }
    m_onAdNotReady();
    failCallback("error");
    AnalyticHelper::FireEvent("gt_ad_send", {{"ad_type", "adv"}, {"ad_code", "ad_not_available"}}, {Firebase});
}

void AdsManager::ShowRewardAds(std::string_view type, bool wait) {
    if (IsAdVideoAvailable()) {
        mAdNetwork->showAdVideo(type);
        return DataManager::SetOpenAdWaitTime(kOpenAdBlockByRewardedSeconds);
    }
    mAdNetwork->cacheAdVideo();
    // The second try passes false, so it can't schedule a third. It keeps its own copy of the
    // type, which the view might not outlive.
    if (wait) After(kSecondTrySeconds, *this, [this, type = std::string(type)] { ShowRewardAds(type, false); });
}

void AdsManager::RewardedVideoAdDidOpen() {
    AnalyticHelper::FireEvent(
        "gt_ad_show", {{"ad_type", "adv"}, {"ad_position", currentAdPosition}, {"ad_position_type", currentAdType}},
        {Firebase, Appflyers});
    CountShow(UserProperty::total_adv_show);
    mAdPlayState = AdPlayState::Load;
}

void AdsManager::RewardedVideoAdDidGiven() { mAdPlayState = AdPlayState::GIVEN; }

void AdsManager::RewardedVideoAdDidClose() {
    LiftOpenAdBlock();

    const bool earned = mAdPlayState == AdPlayState::GIVEN;
    if (earned) DataManager::DayAdvCount.Add(1);
    // The slot is emptied before its callback runs, so a callback that registers a successor
    // doesn't lose it. The other slot stays as it was.
    std::exchange(earned ? m_onRewardAdDidClose : m_onRewardAdNoCompleteClose, {})();

    ReportRewardedEnd(earned ? "success" : "skip");
    mAdPlayState = AdPlayState::CLOSE;
    ReportClosed("adv_show_success", QuendaSdkController::Data().rewardAdId);
}

// Replaces even GIVEN, so a reward pending at that moment would be lost; hence AdMax holds back
// failed loads while an ad is on screen. The fail listener isn't cleared.
void AdsManager::RewardedVideoAdShowFailedEvent() {
    mAdPlayState = AdPlayState::FAIL;
    ReportRewardedEnd("fail");
    LiftOpenAdBlock();
    m_onRewardAdFail();
}

void AdsManager::RewardedVideoAdDidClick() {
    AnalyticHelper::FireEvent("adv_adclick", {{"ad_position", currentAdPosition}}, {Firebase});
}

void AdsManager::RewardedVideoAdSkipped() { mAdNetwork->cacheAdVideo(); }

void AdsManager::ShowInterstitialVideo(std::string_view page, std::string_view situation, Callback<> onShown,
                                       Callback<> onFail) {
    const double now = WallClock::SinceStartup();
    // An ad at 100 seconds refuses a request at 115 and allows one at 120. Before the first ad the
    // time is empty and the spacing refuses nothing.
    if (m_LastIntersTime && now - *m_LastIntersTime < kInterstitialSpacingSeconds) return onFail();

    currentAdPosition = page;
    event_situation = situation;
    if (DataManager::DayAdiCount.Get() > Adi_Max) {
        Log::Error("插屏展示大于" + std::to_string(Adi_Max) + "次，不展示");
        return onFail();
    }
    AnalyticHelper::FireEvent("gt_ad_request", {{"ad_type", "adi"}}, {Firebase});

    const auto unit = ChooseInterstitial(page);
    if (unit == LastInterAdShowed::None) {
        onFail();
        Start(PrepareVideo(0, false));
        return;
    }
    AnalyticHelper::FireEvent("adi_isready", {{"ready", 1}}, {ShuShu});
    // Set only once a unit is chosen, so refused requests don't extend the spacing.
    m_LastIntersTime = now;
    if (unit == LastInterAdShowed::SettlementWnd) {
        mAdNetwork->showInterstitialVideo();
    } else {
        mAdNetwork->showInterstitialVideo_New();
    }
    DataManager::SetOpenAdWaitTime(kOpenAdBlockByInterstitialSeconds);
    onShown();
}

LastInterAdShowed AdsManager::ChooseInterstitial(std::string_view page) const {
    const bool first = mAdNetwork->isInterstitialVideoAvailable();
    const bool second =
        QuendaSdkController::Data().useInterAdDoubleId && mAdNetwork->isInterstitialVideoAvailable_New();

    // If both are ready, page "SettlementWnd" gets the first unit and other pages the second. If
    // only one is ready, every page gets that one.
    if (first && (page == "SettlementWnd" || !second)) return LastInterAdShowed::SettlementWnd;
    return second ? LastInterAdShowed::OtherWnd : LastInterAdShowed::None;
}

void AdsManager::InterstitialAdShowEvent() {
    mAdPlayState = AdPlayState::Load;
    CountShow(UserProperty::total_adi_show);
}

void AdsManager::InterstitialAdClosedEvent() {
    Start(PrepareVideo(0, false));
    mAdPlayState = AdPlayState::CLOSE;
    LiftOpenAdBlock();
    ShowIntersAdCallback();
    // The day's cap counts closed ads, whereas CountShow has counted this one at its show.
    DataManager::DayAdiCount.Add(1);
    ReportClosed("adi_show_success", QuendaSdkController::Data().interAdId);
}

void AdsManager::InterstitialAdClickedEvent() {
    AnalyticHelper::FireEvent("adi_adclick", {{"ad_position", currentAdPosition}}, {Firebase});
}

void AdsManager::InterstitialAdDisplayFailEvent() { ShowIntersAdCallback(); }

void AdsManager::InterstitialAdShowFailedEvent() {
    mAdPlayState = AdPlayState::FAIL;
    LiftOpenAdBlock();
}

void AdsManager::ShowBanner() {
    mAdNetwork->showBanner();
    mAdNetwork->bannerStatus = AdNetwork::BANNER_STATUS::SHOWED;
    m_onShowBanner(true);
}

void AdsManager::ShowBannerNotFirst() {
    if (DataManager::FinishGameTimes.Get() > 0) ShowBanner();
}

void AdsManager::HideBanner() {
    mAdNetwork->hideBanner();
    mAdNetwork->bannerStatus = AdNetwork::BANNER_STATUS::HIDE;
    m_onShowBanner(false);
}

void AdsManager::ReportRewardedEnd(std::string_view result) const {
    // The reports are built on these two keys as they are, with their closing blanks.
    AnalyticHelper::FireEvent("gt_ad_show_end",
                              {{"ad_type", "adv"},
                               {"ad_position", currentAdPosition},
                               {"ad_position_type ", currentAdType},
                               {"result ", result}},
                              {Firebase});
}

// The page is the last one stored, by SetAdPosition or by a request of either kind; the situation
// comes from requests alone.
void AdsManager::ReportClosed(std::string_view event, const std::string& unit) const {
    AnalyticHelper::FireEvent(
        event, {{"page", currentAdPosition}, {"ad_event_situation", event_situation}, {"ad_id", unit}}, {ShuShu});
}

}  // namespace game
