#pragma once

#include <string>

#include "engine/core/fields.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The keys, unit ids and switches of this build, as `assets/QuendaSDKSettings.yaml` gives them.
struct QuendaSdkData {
    std::string appKey;
    std::string rewardAdId;
    std::string interAdId;
    std::string interAdId_2;
    std::string bannerId;
    std::string openAdId1;
    std::string openAdId2;
    std::string openAdId3;

    /// Where the revenue thresholds are refreshed from. Empty for nowhere.
    std::string taichiUrl;

    /// Whether other ads keep app-open ads away for a while.
    bool useOpenAd = false;

    /// Whether the second interstitial unit is used.
    bool useInterAdDoubleId = false;

    void Fields(FieldList& fields) {
        fields("appKey", appKey)("rewardAdId", rewardAdId)("interAdId", interAdId)("interAdId_2", interAdId_2);
        fields("bannerId", bannerId)("openAdId1", openAdId1)("openAdId2", openAdId2)("openAdId3", openAdId3);
        fields("taichiUrl", taichiUrl)("useOpenAd", useOpenAd)("useInterAdDoubleId", useInterAdDoubleId);
    }
};

}  // namespace game
