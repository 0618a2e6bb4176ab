/*
 * Runs a single banner unit: its load, the caller's wish to see it and the strip on screen.
 * Showing and loading may come in either order, since the strip appears only once it is wanted and
 * the unit is ready.
 */
#include "sdk/house_ads/house_banner.hpp"

#include "engine/scene/scene.hpp"
#include "sdk/house_ads/ad_supply.hpp"
#include "sdk/local/later.hpp"

namespace sdk {

using namespace engine;

namespace {

constexpr double kRevenueUsd = 0.001;
constexpr float kPixelsPerPoint = 3;

}  // namespace

void HouseBanner::Create(const std::string& unit, Color background, float width) {
    m_unitId = unit;
    m_background = background;
    m_width = width;
    m_unit.state = UnitState::Loading;
    ++m_unit.loads;
    RequestHouseAd(unit, *this, [this, unit](bool filled) {
        m_unit.state = filled ? UnitState::Ready : UnitState::Empty;
        if (!filled) return LoadFailed({unit, kNoFill});

        Loaded({unit, kRevenueUsd});
        // Applies a Show that came during the load and could not take effect then.
        SetWanted(m_wanted);
    });
}

void HouseBanner::SetWanted(bool wanted) {
    m_wanted = wanted;
    const bool visible = wanted && m_unit.state == UnitState::Ready && !FailsToDisplay(m_unitId);
    // A strip that is not built yet counts as hidden. Returning when nothing changes keeps a
    // repeated Show from counting and paying twice; hiding the banner and showing it again does
    // count anew.
    if (visible == (m_strip && m_strip->ActiveSelf())) return;

    if (!m_strip) Build();
    m_strip->SetActive(visible);
    if (!visible) return;

    ++m_unit.impressions;
    Later(*this, [this] { RevenuePaid({m_unitId, kRevenueUsd}); });
}

void HouseBanner::Build() {
    m_strip = &Instantiate("Ads/Banner");
    KeepAcrossScenes(*m_strip);

    auto& frame = m_strip->Require("Strip/Frame").Require<Image>();
    frame.SetColor(m_background);
    // The width comes in points, so 320 becomes 960 pixels. The height stays as the template has
    // it.
    frame.Box().SetSize({m_width * kPixelsPerPoint, frame.Box().Height()});
}

}  // namespace sdk
