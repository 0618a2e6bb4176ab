/*
 * Links the mediation service with AdsManager in both directions. The policy asks for loads and
 * shows, which go out with the unit ids of QuendaSdkController, and the service's signals come
 * back as policy notices, revenue counts and reloads. A full-screen ad is loaded again after it
 * closes or fails to display, while a failed load goes through Retry, which Update polls.
 */
#include "services/ads/ad_max.hpp"

#include "engine/core/wall_clock.hpp"
#include "engine/device/device.hpp"
#include "sdk/ads/ad_mediation.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/ads/taichi.hpp"
#include "services/platform/quenda_sdk_controller.hpp"

namespace game {
namespace {

using sdk::AdError;
using sdk::AdInfo;

constexpr double kRetrySeconds = 2;
constexpr float kBannerWidthPoints = 320;

sdk::AdMediation& Mediation() { return sdk::AdMediation::Get(); }
const QuendaSdkData& Ids() { return QuendaSdkController::Data(); }
AdsManager& Policy() { return AdsManager::Instance(); }

void CreateBanner() { Mediation().Banner().Create(Ids().bannerId, kBlack, kBannerWidthPoints); }

void CalRevenue(const AdInfo& impression) {
    Taichi::Instance().ImpressionSuccessRevenue001Event(impression.revenueUsd);
    Taichi::Instance().ImpressionSuccessEvent(impression.revenueUsd);
}

// The unit is noted before Show, because cacheInterstitialVideo reads it to pick what to reload
// once this ad closes or fails to display.
void ShowInterstitial(LastInterAdShowed which, const std::string& unit) {
    Policy().LastInterAdShowed = which;
    Mediation().Interstitials().Show(unit);
    Policy().InterstitialAdShowEvent();
}

}  // namespace

REGISTER_COMPONENT(AdMax);

// A repeat already pending keeps its time: failures at 10 and 11 seconds lead to one load at 12.
// With no network reachable nothing is scheduled.
void AdMax::Retry::Schedule() {
    if (!m_dueSeconds && Device::NetworkReachable()) m_dueSeconds = WallClock::SinceStartup() + kRetrySeconds;
}

bool AdMax::Retry::TakeIfDue() {
    if (!m_dueSeconds || WallClock::SinceStartup() < *m_dueSeconds) return false;
    // Cleared before the caller loads, so a failure of that load can schedule the next repeat.
    m_dueSeconds.reset();
    return true;
}

void AdMax::init() {
    // A second run would connect the listeners twice, and each notice would then count twice.
    if (std::exchange(m_started, true)) return Log::Error("The ad network has been started already");

    Mediation().Initialize(Ids().appKey);
    Taichi::Instance().InitTaichi();

    // Connecting after Initialize misses nothing, as a service doesn't call back inside the call
    // that asked it. The banner is created last, when its listeners are in place.
    Mediation().Initialized.Connect(*this, [this] { initialized = true; });
    ListenToRewarded();
    ListenToInterstitials();
    ListenToBanner();
    CreateBanner();
}

void AdMax::Update(float) {
    if (m_rewardedRetry.TakeIfDue()) cacheAdVideo();
    // Both interstitial units share this retry, so two failed loads end in one call.
    if (m_interstitialRetry.TakeIfDue()) cacheInterstitialVideo();
}

void AdMax::ListenToRewarded() {
    sdk::FullScreenAds& ads = Mediation().Rewarded();
    ads.LoadFailed.Connect(*this, [this](const AdError&) {
        // The policy would take the failure for that of the ad being watched, and forget its reward.
        if (!m_rewardedOnScreen) Policy().RewardedVideoAdShowFailedEvent();
        m_rewardedRetry.Schedule();
    });
    ads.DisplayFailed.Connect(*this, [this](const AdError&) {
        cacheAdVideo();
        Policy().RewardedVideoAdShowFailedEvent();
    });
    ads.Displayed.Connect(*this, [this](const AdInfo&) {
        // From here until Hidden, a failed load is kept from the policy, whose state may already
        // be GIVEN.
        m_rewardedOnScreen = true;
        Policy().RewardedVideoAdDidOpen();
    });
    ads.Clicked.Connect(*this, [](const AdInfo&) { Policy().RewardedVideoAdDidClick(); });
    // The reward has to arrive before Hidden, since the policy judges at the close whether it was
    // earned. The revenue is counted here, so a skipped ad adds none.
    ads.Rewarded.Connect(*this, [](const AdInfo& ad) {
        Policy().RewardedVideoAdDidGiven();
        CalRevenue(ad);
    });
    ads.Hidden.Connect(*this, [this](const AdInfo&) {
        m_rewardedOnScreen = false;
        cacheAdVideo();
        Policy().RewardedVideoAdDidClose();
    });
}

void AdMax::ListenToInterstitials() {
    sdk::FullScreenAds& ads = Mediation().Interstitials();
    ads.LoadFailed.Connect(*this, [this](const AdError&) { m_interstitialRetry.Schedule(); });
    ads.DisplayFailed.Connect(*this, [this](const AdError&) {
        Policy().InterstitialAdDisplayFailEvent();
        cacheInterstitialVideo();
    });
    ads.Displayed.Connect(*this, CalRevenue);
    ads.Clicked.Connect(*this, [](const AdInfo&) { Policy().InterstitialAdClickedEvent(); });
    ads.Hidden.Connect(*this, [this](const AdInfo&) {
        cacheInterstitialVideo();
        Policy().InterstitialAdClosedEvent();
    });
}

void AdMax::ListenToBanner() {
    sdk::BannerAd& banner = Mediation().Banner();
    banner.Loaded.Connect(*this, [this](const AdInfo&) { bannerStatus = BANNER_STATUS::LOADED; });
    banner.LoadFailed.Connect(*this, [this](const AdError&) {
        // The banner is created anew at once, without the wait of Retry.
        CreateBanner();
        bannerStatus = BANNER_STATUS::FAILED;
    });
    banner.RevenuePaid.Connect(*this, CalRevenue);
}

bool AdMax::isAdVideoAvailable() const { return Mediation().Rewarded().IsReady(Ids().rewardAdId); }
void AdMax::cacheAdVideo() { Mediation().Rewarded().Load(Ids().rewardAdId); }

void AdMax::showAdVideo(std::string_view placeId) {
    Log::Info("Rewarded ad for " + std::string(placeId));
    Mediation().Rewarded().Show(Ids().rewardAdId);
}

bool AdMax::isInterstitialVideoAvailable() const { return Mediation().Interstitials().IsReady(Ids().interAdId); }
bool AdMax::isInterstitialVideoAvailable_New() const { return Mediation().Interstitials().IsReady(Ids().interAdId_2); }

void AdMax::cacheInterstitialVideo() {
    // Of two units, only the one that was used last is loaded again.
    const auto used = Ids().useInterAdDoubleId ? Policy().LastInterAdShowed : LastInterAdShowed::SettlementWnd;
    // With two units, None loads both, SettlementWnd the first and OtherWnd the second. With one
    // unit the value is fixed to SettlementWnd, so interAdId_2 is not loaded.
    if (used != LastInterAdShowed::OtherWnd) Mediation().Interstitials().Load(Ids().interAdId);
    if (used != LastInterAdShowed::SettlementWnd) Mediation().Interstitials().Load(Ids().interAdId_2);
}

void AdMax::showInterstitialVideo() { ShowInterstitial(LastInterAdShowed::SettlementWnd, Ids().interAdId); }
void AdMax::showInterstitialVideo_New() { ShowInterstitial(LastInterAdShowed::OtherWnd, Ids().interAdId_2); }

void AdMax::showBanner() { Mediation().Banner().Show(); }
void AdMax::hideBanner() { Mediation().Banner().Hide(); }

void AdMax::showDebugView() {
    Mediation().SetVerboseLogging(true);
    Mediation().ShowDebugger();
}

}  // namespace game
