/*
 * Serves app-open ads from the house supply. The loader answers a request with an ad object, or
 * with null and a reason, and passes on the app's leaving and returning. The ad object shows the
 * card and translates the card's events into its own.
 */
#include "sdk/ads/app_open_ads.hpp"
#include "sdk/house_ads/ad_supply.hpp"
#include "sdk/house_ads/house_ad.hpp"
#include "sdk/local/app_watcher.hpp"

namespace sdk {
namespace {

// 4000 millionths make 0.004 dollars for each display.
constexpr int64_t kRevenueMillionths = 4000;

class HouseAppOpenAd final : public AppOpenAd, public engine::Owner {
public:
    explicit HouseAppOpenAd(std::string unit) : m_unit(std::move(unit)) {}

    void Show() override {
        // The card tells of its display just once, so the impression and the payment are reported
        // at that same moment, after Presented.
        const auto onDisplayed = [this] {
            Presented();
            ImpressionRecorded();
            Paid("USD", kRevenueMillionths);
        };
        HouseAd::Listener listener;
        listener.onFailed = {*this, [this](const std::string& reason) { FailedToPresent(reason); }};
        listener.onDisplayed = {*this, onDisplayed};
        listener.onHidden = {*this, [this] { Dismissed(); }};
        HouseAd::Show(m_unit, HouseAd::kAppOpen, listener);
    }

private:
    std::string m_unit;
};

class HouseAppOpenAds final : public AppOpenAds {
public:
    HouseAppOpenAds() {
        // The watcher keeps silent about a pause under a covering card, so an ad on screen does
        // not itself count as leaving the app.
        AppWatcher::Get().Left.Connect(*this, [this] { AppStateChanged(AppState::Background); });
        AppWatcher::Get().Returned.Connect(*this, [this] { AppStateChanged(AppState::Foreground); });
    }

    void Load(const std::string& unit, LoadCallback onAnswer) override {
        RequestHouseAd(unit, *this, [=](bool filled) {
            onAnswer(filled ? std::make_shared<HouseAppOpenAd>(unit) : nullptr, filled ? "" : kNoFill);
        });
    }
};

}  // namespace

std::unique_ptr<AppOpenAds> AppOpenAds::CreateLocal() { return std::make_unique<HouseAppOpenAds>(); }

}  // namespace sdk
