#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/core/signal.hpp"
#include "sdk/service.hpp"

namespace sdk {

struct AdInfo {
    std::string unit;
    double revenueUsd = 0;
};

struct AdError {
    std::string unit;
    std::string message;
};

/// The rewarded ads or the interstitials. Each unit holds one loaded ad, which showing uses up.
/// A show ends in `DisplayFailed`, or in `Displayed`, then `Rewarded` if the ad earned it, then `Hidden`.
class FullScreenAds {
public:
    virtual ~FullScreenAds() = default;

    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;

    engine::Signal<const AdInfo&> Loaded, Displayed, Clicked, Rewarded, Hidden;
    engine::Signal<const AdError&> LoadFailed, DisplayFailed;
};

/// The strip at the bottom centre of the screen.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    /// Begins to load it. The width is in the points of a phone, whose screen has 360 across.
    virtual void Create(const std::string& unit, engine::Color background, float width) = 0;

    /// A banner that has not loaded yet appears when it has.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    engine::Signal<const AdInfo&> Loaded, RevenuePaid;
    engine::Signal<const AdError&> LoadFailed;
};

/// The service that fills the game's ad units.
class AdMediation : public Service<AdMediation> {
public:
    /// Fills them with house ads.
    static std::unique_ptr<AdMediation> CreateLocal();

    virtual void Initialize(const std::string& appKey) = 0;

    virtual FullScreenAds& Rewarded() = 0;
    virtual FullScreenAds& Interstitials() = 0;
    virtual BannerAd& Banner() = 0;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void ShowDebugger() = 0;

    engine::Signal<> Initialized;
};

}  // namespace sdk
