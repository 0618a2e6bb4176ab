#pragma once

#include <optional>

#include "services/ads/ad_network.hpp"

namespace game {

/// Binds the ad policy to the mediation service: passes its notices on, reloads, retries, and counts the revenue.
class AdMax final : public AdNetwork {
public:
    void init() override;

    bool isAdVideoAvailable() const override;
    void cacheAdVideo() override;
    void showAdVideo(std::string_view placeId) override;

    bool isInterstitialVideoAvailable() const override;
    bool isInterstitialVideoAvailable_New() const override;
    void cacheInterstitialVideo() override;
    void showInterstitialVideo() override;
    void showInterstitialVideo_New() override;

    void showBanner() override;
    void hideBanner() override;
    void showDebugView() override;

private:
    /// At most one pending repeat of a failed load.
    class Retry {
    public:
        void Schedule();
        bool TakeIfDue();

    private:
        std::optional<double> m_dueSeconds;
    };

    void Update(float dt) override;

    void ListenToRewarded();
    void ListenToInterstitials();
    void ListenToBanner();

    Retry m_rewardedRetry;
    Retry m_interstitialRetry;
    bool m_started = false;
    bool m_rewardedOnScreen = false;
};

}  // namespace game
