#pragma once

#include "engine/core/signal.hpp"
#include "ui/root/resource_bar.hpp"

namespace game {

/// The player's level and diamonds, at the top of most screens.
class UIResourceBar final : public IResourceBar {
public:
    /// The diamonds were tapped eight times, each within a second of the last.
    static inline Signal<> ConsoleRequested;

    SceneObject* GetDiamondTF() const override;
    Vec3 GetDiamondPos() const;

    /// With `animate` the figure counts up from the one shown. Any redraw ends a count that is under way.
    void UpdateDiamond(bool animate) override;
    void UpdateLevel() override;
    void UpdateDisplay();

    void CacheAnchorPos();
    void ResetToCacheAnchorPos();

private:
    void Initialize() override;
    void OnShow() override;

    void ShowDiamonds(int count);
    void OnCheatClick();

    int m_shownDiamonds = 0;
    Owner m_countUp;
    double lastCheatClickTime = 0;
    int cheatNum = 0;
    Vec2 m_cacheAnchorPos{};
};

}  // namespace game
