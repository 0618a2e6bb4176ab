/*
 * Draws the level and the diamond count into two groups of parts at once, so both always show the
 * same figures. Values are read from the player's data at each redraw, and m_shownDiamonds keeps
 * the figure on screen as the start of the next animated count. Taps on the diamonds are counted
 * on the side and end in a signal.
 */
#include "screens/bars/ui_resource_bar.hpp"

#include <cmath>

#include "engine/animation/tween.hpp"
#include "engine/core/time.hpp"
#include "engine/gui/gui_rect.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/player_signals.hpp"

namespace game {
namespace {

const std::string kGroups[] = {"Ingame", "Normal"};
constexpr double kCountUpSeconds = 1;
constexpr int kConsoleTaps = 8;

/// A second, and a hair more, since game time is a sum of steps.
constexpr double kLongestTapGap = 1 + 1e-6;

}  // namespace

REGISTER_COMPONENT(UIResourceBar);

void UIResourceBar::Initialize() {
    for (const std::string& group : kGroups) {
        BindClick(*Part(group + "/diamondvalue").Parent(), &UIResourceBar::OnCheatClick);
    }
    // The crown follows the level wherever it rises, not only on the results screen.
    PlayerSignals::LevelChanged.Connect(*this, [this](int) { UpdateLevel(); });
}

void UIResourceBar::OnShow() {
    UpdateDisplay();
    SetShown("Ingame", true);
}

SceneObject* UIResourceBar::GetDiamondTF() const { return Control("Normal/UnlockedSongsCount/icon"); }

Vec3 UIResourceBar::GetDiamondPos() const { return Part("Normal/diamondvalue").Position(); }

void UIResourceBar::UpdateDisplay() {
    UpdateDiamond(false);
    UpdateLevel();
}

void UIResourceBar::UpdateLevel() {
    for (const std::string& group : kGroups) SetText(group + "/unlcokSongsCount", MyDataManager::PlayerLevel.Get());
}

void UIResourceBar::UpdateDiamond(bool animate) {
    // Ends a running count before anything is drawn; its later steps would overwrite the new
    // figure.
    m_countUp.RenewLife();
    const int to = MyDataManager::DiamondCount.Get();
    if (!animate) return ShowDiamonds(to);

    // The start is captured once, because ShowDiamonds changes m_shownDiamonds on every step. From
    // 100 to 250, t = 0.5 shows 175, and t = 1 gives exactly the target.
    Tween(m_countUp, kCountUpSeconds, [this, from = double(m_shownDiamonds), to](float t) {
        ShowDiamonds(static_cast<int>(std::floor(from + (to - from) * t)));
    });
}

void UIResourceBar::ShowDiamonds(int count) {
    m_shownDiamonds = count;
    for (const std::string& group : kGroups) SetText(group + "/diamondvalue", count);
}

void UIResourceBar::OnCheatClick() {
    const bool quick = Time::Now() - lastCheatClickTime <= kLongestTapGap;
    lastCheatClickTime = Time::Now();
    // A slow tap counts as the first of a new series. After a reset cheatNum is 0, so both
    // branches give 1.
    cheatNum = quick ? cheatNum + 1 : 1;
    if (cheatNum < kConsoleTaps) return;

    // Cleared before the signal, so the next request takes eight new taps.
    cheatNum = 0;
    ConsoleRequested();
}

void UIResourceBar::CacheAnchorPos() { m_cacheAnchorPos = rectTransform().AnchoredPosition(); }

void UIResourceBar::ResetToCacheAnchorPos() { rectTransform().SetAnchoredPosition(m_cacheAnchorPos); }

}  // namespace game
