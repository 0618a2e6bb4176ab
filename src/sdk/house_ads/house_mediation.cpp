/*
 * Joins the rewarded, interstitial and banner units into one ad service. Loading and showing
 * happen in the units themselves; this code hands them out, logs the signals of the full-screen
 * ones when asked to, and fills a debugger panel that reads the counters again and again while it
 * is open.
 */
#include <fmt/core.h>

#include "engine/gui/button.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/house_ads/house_banner.hpp"
#include "sdk/local/later.hpp"

namespace sdk {
namespace {

using namespace engine;

constexpr double kRewardedRevenueUsd = 0.02;
constexpr double kInterstitialRevenueUsd = 0.008;
constexpr double kDebuggerRefreshSeconds = 0.25;

// A unit loaded twice and shown once gives its id and state, then "loads 2, impressions 1" on an
// indented line.
std::string Describe(const std::string& id, const HouseUnits::Unit& unit) {
    return fmt::format("{}: {}\n    loads {}, impressions {}\n", id, EnumName(unit.state), unit.loads,
                       unit.impressions);
}

class HouseMediation final : public AdMediation {
public:
    HouseMediation() {
        // Connected once for good: Narrate reads the verbose flag at each signal, so logging can
        // be switched at any time.
        for (HouseUnits* units : {&m_rewarded, &m_interstitials}) {
            Narrate(units->Loaded, "loaded");
            Narrate(units->LoadFailed, "failed to load");
            Narrate(units->Displayed, "displayed");
            Narrate(units->DisplayFailed, "failed to display");
            Narrate(units->Hidden, "hidden");
        }
    }

    void Initialize(const std::string& appKey) override {
        // An empty key gives no more than a warning; Initialized follows all the same.
        if (appKey.empty()) Log::Warning("The ad service was started without an app key");
        Later(*this, [this] { Initialized(); });
    }

    FullScreenAds& Rewarded() override { return m_rewarded; }
    FullScreenAds& Interstitials() override { return m_interstitials; }
    BannerAd& Banner() override { return m_banner; }

    void SetVerboseLogging(bool verbose) override { m_verbose = verbose; }

    void ShowDebugger() override {
        // A call while the panel is open does nothing; it would otherwise add a second panel and a
        // second refresh loop.
        if (m_debugger) return;

        m_debugger = &Instantiate("Ads/Debugger");
        KeepAcrossScenes(*m_debugger);
        m_debugger->Require("Panel/Close").Require<Button>().Clicked.Connect(*this, [this] { Destroy(m_debugger); });
        RefreshDebugger();
    }

private:
    template <class Notice>
    void Narrate(Signal<const Notice&>& signal, const char* what) {
        // `what` is captured as a bare pointer, which holds because the callers pass string
        // literals. The notice can be of any type with a `unit` member, so ads and errors share
        // this template.
        signal.Connect(*this, [this, what](const Notice& notice) {
            if (m_verbose) Log::Info(fmt::format("Ad unit {} {}", notice.unit, what));
        });
    }

    void RefreshDebugger() {
        std::string report;
        for (const HouseUnits* units : {&m_rewarded, &m_interstitials}) {
            for (const auto& [id, unit] : units->All()) report += Describe(id, unit);
        }
        // The banner has one fixed slot, so its row is there even before Create, with an empty id
        // and the state Idle.
        report += Describe(m_banner.UnitId(), m_banner.Unit());
        m_debugger->Require("Panel/Units").Require<Text>().SetText(report);
        // The owner is the panel and not this service, which ties the refreshing to the panel's
        // life.
        After(kDebuggerRefreshSeconds, *m_debugger, [this] { RefreshDebugger(); });
    }

    HouseUnits m_rewarded{HouseAd::kRewarded, kRewardedRevenueUsd};
    HouseUnits m_interstitials{HouseAd::kInterstitial, kInterstitialRevenueUsd};
    HouseBanner m_banner;
    Handle<SceneObject> m_debugger;
    bool m_verbose = false;
};

}  // namespace

std::unique_ptr<AdMediation> AdMediation::CreateLocal() { return std::make_unique<HouseMediation>(); }

}  // namespace sdk
