#pragma once

#include "sdk/house_ads/house_units.hpp"

namespace sdk {

/// The banner unit, filled with a house ad. It pays each time that it comes into view.
class HouseBanner final : public BannerAd, public engine::Owner {
public:
    void Create(const std::string& unit, engine::Color background, float width) override;
    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }

    const std::string& UnitId() const { return m_unitId; }
    const HouseUnits::Unit& Unit() const { return m_unit; }

private:
    void SetWanted(bool wanted);
    void Build();

    std::string m_unitId;
    HouseUnits::Unit m_unit;
    engine::Color m_background = engine::kBlack;
    float m_width = 0;
    bool m_wanted = false;
    engine::Handle<engine::SceneObject> m_strip;
};

}  // namespace sdk
