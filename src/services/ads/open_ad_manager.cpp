/*
 * Keeps an app-open ad loaded and decides when it may appear. A load answers into `OnLoaded` or
 * `OnLoadFailed`; an ad that was closed or could not be presented is dropped and the next one is
 * loaded. Both the first loaded ad and a return to the foreground go through `ShowAdIfAvailable`,
 * which defers to `DecideToShow`, where age, permission and display state are tested. `Update`
 * only restarts loading after a pause that `OnLoadFailed` has set.
 */
#include "services/ads/open_ad_manager.hpp"

#include <fmt/core.h>

#include "engine/scene/delay.hpp"
#include "framework/data_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "services/platform/quenda_sdk_controller.hpp"

namespace game {
namespace {

constexpr double kLaunchSeconds = 5;
constexpr double kAdLifeSeconds = 4 * 3600;
constexpr int kImmediateRetries = 3;
constexpr double kRetryPauseSeconds = 10;
constexpr std::array kUnits{&QuendaSdkData::openAdId1, &QuendaSdkData::openAdId2, &QuendaSdkData::openAdId3};

const Preference<int> kFirstChancePassed{"open_ad_manager_first", 0};

}  // namespace

REGISTER_COMPONENT(OpenAdManager);

void OpenAdManager::OnCreate() {
    Instance = this;
    KeepAcrossScenes(Object());
    LoadAd();
    DataManager::LastOpenAdTime = WallClock::Now();
    sdk::AppOpenAds::Get().AppStateChanged.Connect(*this, [this](sdk::AppState state) { OnAppStateChanged(state); });
    After(kLaunchSeconds, *this, [this] { canShow = false; });
}

void OpenAdManager::Update(float) {
    if (!checkNewAdTime || WallClock::Now() - *checkNewAdTime < kRetryPauseSeconds) return;
    checkNewAdTime.reset();
    LoadAd();
}

void OpenAdManager::LoadAd() {
    const auto onAnswer = [this](std::shared_ptr<sdk::AppOpenAd> loaded, const std::string& error) {
        // The index moves on after success and failure alike, so the next request goes to the next
        // unit: 0, 1, 2, then 0 again. The pause is cleared before `OnLoadFailed` runs, because
        // that may set a new one.
        adLoadIndex = (adLoadIndex + 1) % kUnits.size();
        checkNewAdTime.reset();
        if (!loaded) return OnLoadFailed(error);
        OnLoaded(std::move(loaded));
    };
    sdk::AppOpenAds::Get().Load(QuendaSdkController::Data().*kUnits[adLoadIndex], {*this, onAnswer});
}

void OpenAdManager::OnLoaded(std::shared_ptr<sdk::AppOpenAd> loaded) {
    ad = std::move(loaded);
    loadTime = WallClock::Now();
    loadedCount = 0;
    ListenToAd();
    // Only the first ad to load is offered without a return to the game. If it arrives after the
    // launch seconds and the app has not been paused, `canShow` is already false and the ad stays
    // for later.
    if (std::exchange(isLaunchGame, false)) ShowAdIfAvailable();
}

void OpenAdManager::OnLoadFailed(const std::string& reason) {
    Log::Info(fmt::format("openadFailed to load the ad. (reason: {})", reason));
    // Failures 1, 2 and 3 retry at once; the fourth resets the count and leaves the next try to
    // `Update`, at least ten seconds later.
    if (++loadedCount <= kImmediateRetries) return LoadAd();

    loadedCount = 0;
    checkNewAdTime = WallClock::Now();
}

void OpenAdManager::OnAppStateChanged(sdk::AppState state) {
    Log::Info(fmt::format("openadApp State is {}", EnumName(state)));
    if (state == sdk::AppState::Background) {
        lastDateTime = WallClock::Now();
    } else if (lastDateTime && WallClock::Now() > *lastDateTime) {
        ShowAdIfAvailable();
    }
}

void OpenAdManager::ShowAdIfAvailable() {
    m_pendingDecision.RenewLife();
    After(0, m_pendingDecision, [this] { DecideToShow(); });
}

void OpenAdManager::DecideToShow() {
    if (!ad) return;
    // Age is tested before `CanShowOpenAd`, so an expired ad does not use up the first chance. The
    // old ad stays in `ad` until its replacement has loaded.
    if (WallClock::Now() - loadTime >= kAdLifeSeconds) return LoadAd();
    if (!CanShowOpenAd() || isShowingAd) return;

    AnalyticHelper::FireEvent("open_ads_request_success", std::nullopt);
    ad->Show();
}

bool OpenAdManager::CanShowOpenAd() {
    // These tests come first so that a refusal here leaves the first chance unspent.
    if (!canShow || WallClock::Now() < DataManager::LastOpenAdTime) return false;
    if (kFirstChancePassed.Get() != 0) return true;

    kFirstChancePassed.Set(1);
    return false;
}

void OpenAdManager::ListenToAd() {
    ad->Presented.Connect(*this, [this] {
        Log::Info("Displayed app open ad");
        isShowingAd = true;
    });
    ad->ImpressionRecorded.Connect(*this, [] { Log::Info("Recorded ad impression"); });
    ad->Paid.Connect(*this, [](const std::string& currency, int64_t value) {
        Log::Info(fmt::format("Received paid event. (currency: {}, value: {}", currency, value));
    });
    ad->FailedToPresent.Connect(*this, [this](const std::string& reason) {
        Log::Info(fmt::format("Failed to present the ad (reason: {})", reason));
        ReplaceAd();
    });
    ad->Dismissed.Connect(*this, [this] {
        Log::Info("Closed app open ad");
        AnalyticHelper::FireEvent("open_ads_show_success", {{"page", "OpenAd"}});
        ReplaceAd();
    });
}

void OpenAdManager::ReplaceAd() {
    isShowingAd = false;
    ad.reset();
    LoadAd();
}

}  // namespace game
