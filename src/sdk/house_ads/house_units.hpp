/*
 * Declares the record kept for full-screen units: one object for each format, with a slot of state
 * and counters for each unit id.
 */
#pragma once

#include <map>

#include "engine/core/enum_names.hpp"
#include "sdk/ads/ad_mediation.hpp"
#include "sdk/house_ads/house_ad.hpp"

namespace sdk {

// Idle stands both for a unit never loaded and for one whose ad was shown; Empty means that the
// last request found no ad.
enum class UnitState { Idle, Loading, Ready, Empty };
ENUM_NAMES(UnitState, Idle, Loading, Ready, Empty)

/// The full-screen units of one format, filled with house ads.
class HouseUnits final : public FullScreenAds, public engine::Owner {
public:
    // Loads count the requests, filled or not, while impressions count the cards that came up.
    struct Unit {
        UnitState state = UnitState::Idle;
        int loads = 0;
        int impressions = 0;
    };

    HouseUnits(HouseAd::Format format, double revenueUsd) : m_format(format), m_revenueUsd(revenueUsd) {}

    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(const std::string& unit) override;

    /// Those that were ever asked for.
    const std::map<std::string, Unit>& All() const { return m_units; }

private:
    HouseAd::Format m_format;
    double m_revenueUsd;
    // Load adds the slots and nothing removes them.
    std::map<std::string, Unit> m_units;
};

}  // namespace sdk
