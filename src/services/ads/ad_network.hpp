#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// What the ad policy asks of an ad network. The network reports back through the notices of `AdsManager`.
class AdNetwork : public Component {
public:
    enum class BANNER_STATUS { LOADING, LOADED, SHOWED, HIDE, FAILED };

    virtual void init() = 0;
    bool isInitialized() const { return initialized; }

    /// An "ad video" is a rewarded ad; to "cache" is to load.
    virtual bool isAdVideoAvailable() const = 0;
    virtual void cacheAdVideo() = 0;
    virtual void showAdVideo(std::string_view placeId) = 0;

    /// "_New" is the second interstitial unit.
    virtual bool isInterstitialVideoAvailable() const = 0;
    virtual bool isInterstitialVideoAvailable_New() const = 0;
    virtual void cacheInterstitialVideo() = 0;
    virtual void showInterstitialVideo() = 0;
    virtual void showInterstitialVideo_New() = 0;

    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showDebugView() = 0;

    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;

protected:
    bool initialized = false;
};

}  // namespace game
