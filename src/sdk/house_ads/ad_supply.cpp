/*
 * Decides from the settings whether a request for an ad is filled, how long the answer takes and
 * whether showing the ad fails.
 */
#include "sdk/house_ads/ad_supply.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/scene/delay.hpp"

namespace sdk {
namespace {

using namespace engine;

constexpr double kLoadSeconds = 0.3;

// An entry matches by prefix, so "ban" covers "banner_1". Empty parts must be dropped, since any
// unit starts with an empty text and would match.
bool IsListed(const std::string& unit, const Setting<std::string>& list) {
    return std::ranges::any_of(Split(list.Get(), ", ", EmptyParts::Drop),
                               [&](std::string_view entry) { return entry == "all" || unit.starts_with(entry); });
}

}  // namespace

void RequestHouseAd(const std::string& unit, const Owner& owner, std::function<void(bool)> onAnswer) {
    // Settled at the time of the request: a setting changed during the wait does not alter this
    // answer.
    const bool filled = !unit.empty() && !IsListed(unit, EmptyAdUnits);
    After(IsListed(unit, SlowAdUnits) ? SlowAdSeconds.Get() : kLoadSeconds, owner, [=] { onAnswer(filled); });
}

bool FailsToDisplay(const std::string& unit) { return IsListed(unit, BrokenAdUnits); }

}  // namespace sdk
