/*
 * Takes each full-screen unit from request to display. Load makes it Loading, the answer makes it
 * Ready or Empty, and Show uses the ad up and returns the unit to Idle, so each display needs a
 * new Load.
 */
#include "sdk/house_ads/house_units.hpp"

#include "sdk/house_ads/ad_supply.hpp"
#include "sdk/local/later.hpp"

namespace sdk {

void HouseUnits::Load(const std::string& unit) {
    Unit& slot = m_units[unit];
    // Repeated calls during a load, or with an ad in hand, count no further load and get no answer
    // of their own. An Empty unit may ask again.
    if (slot.state == UnitState::Loading || slot.state == UnitState::Ready) return;

    slot.state = UnitState::Loading;
    ++slot.loads;
    RequestHouseAd(unit, *this, [this, unit](bool filled) {
        // Set before the signals, so that a handler of Loaded finds the unit ready and one of
        // LoadFailed can call Load at once.
        m_units[unit].state = filled ? UnitState::Ready : UnitState::Empty;
        if (filled) {
            Loaded({unit, m_revenueUsd});
        } else {
            LoadFailed({unit, kNoFill});
        }
    });
}

bool HouseUnits::IsReady(const std::string& unit) const {
    // Looked up with find, because the index operator would add a unit that was merely asked
    // about.
    const auto slot = m_units.find(unit);
    return slot != m_units.end() && slot->second.state == UnitState::Ready;
}

void HouseUnits::Show(const std::string& unit) {
    if (!IsReady(unit)) return Later(*this, [this, unit] { DisplayFailed({unit, "no ad is loaded"}); });

    // The ad is spent even if the card then fails to come up, so the caller has to load again in
    // either case.
    m_units[unit].state = UnitState::Idle;
    const AdInfo ad{unit, m_revenueUsd};
    const auto onDisplayed = [this, ad] {
        ++m_units[ad.unit].impressions;
        Displayed(ad);
    };
    // Watching earns something only where the player could have left.
    const auto onWatched = [this, ad] {
        if (m_format.skippable) Rewarded(ad);
    };
    HouseAd::Show(unit, m_format,
                  {.onFailed = {*this,
                                [this, unit](const std::string& reason) {
                                    DisplayFailed({unit, reason});
                                }},
                   .onDisplayed = {*this, onDisplayed},
                   .onWatched = {*this, onWatched},
                   .onClicked = {*this, [this, ad] { Clicked(ad); }},
                   .onHidden = {*this, [this, ad] { Hidden(ad); }}});
}

}  // namespace sdk
