#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "sdk/ads/app_open_ads.hpp"

namespace game {

/// Shows an ad when the game is launched and when the player comes back to it. It keeps one loaded, from three units
/// in turn, and stays away until `DataManager::LastOpenAdTime`.
class OpenAdManager final : public Component {
public:
    static inline Handle<OpenAdManager> Instance;

    void LoadAd();

    /// Decides in the next frame.
    void ShowAdIfAvailable();

    /// The first time on this device that these would say yes, they say no, and remember it.
    bool CanShowOpenAd();
    bool IsAdAvailable() { return ad && CanShowOpenAd(); }

private:
    void OnCreate() override;
    void Update(float dt) override;
    void OnAppPause(bool) override { canShow = true; }

    void OnAppStateChanged(sdk::AppState state);
    void OnLoaded(std::shared_ptr<sdk::AppOpenAd> loaded);
    void OnLoadFailed(const std::string& reason);
    void DecideToShow();
    void ListenToAd();
    void ReplaceAd();

    std::shared_ptr<sdk::AppOpenAd> ad;
    size_t adLoadIndex = 0;
    int loadedCount = 0;
    bool isShowingAd = false;
    bool isLaunchGame = true;

    /// False from the end of the launch until the app is first paused.
    bool canShow = true;

    /// By the wall clock: when the ad was loaded, when loading was given up, and when the player last left.
    double loadTime = 0;
    std::optional<double> checkNewAdTime;
    std::optional<double> lastDateTime;

    Owner m_pendingDecision;
};

}  // namespace game
