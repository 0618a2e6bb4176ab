/*
 * Carries the run's HUD calls to the in-game window. The run knows only the `RunHud` interface;
 * `WindowHud` implements it and looks the window up anew on each call, so it holds no pointer that
 * could outlive the window. Calls made while there is no window have no effect.
 */
#include "gameplay/run/run_hud.hpp"

#include "app/wiring/wiring.hpp"
#include "screens/run/ingame_wnd.hpp"

namespace game {
namespace {

// `Args` is deduced from the operation and from the values, and both must agree: an int passed for
// a float parameter does not compile.
template <class... Args>
void Tell(void (IngameWnd::*operation)(Args...), Args... arguments) {
    if (IngameWnd* window = IngameWnd::Find()) (window->*operation)(arguments...);
}

class WindowHud final : public RunHud {
public:
    void UpdateProgress(float value) override { Tell(&IngameWnd::UpdateProgress, value); }
    void UpdateScore(int score) override { Tell(&IngameWnd::UpdateScore, score); }
    void ReduceScore(int score) override { Tell(&IngameWnd::ReduceScore, score); }
    void UpdateDiamond(int count) override { Tell(&IngameWnd::UpdateDiamond, count); }
    void StartReduceStore(float fromZ, float toZ) override { Tell(&IngameWnd::StartReduceStore, fromZ, toZ); }
    void SetDangangAcitive(bool isActive) override { Tell(&IngameWnd::SetDangangAcitive, isActive); }
    void RefreshDangang(float degrees) override { Tell(&IngameWnd::RefreshDangang, degrees); }
    void SetDoubleHairPercent(float fill) override { Tell(&IngameWnd::SetDoubleHairPercent, fill); }
    void SetMagnetPercent(float seconds) override { Tell(&IngameWnd::SetMagnetPercent, seconds); }
    void PlayAttackTypeAnim(AttackType type, float value) override {
        Tell(&IngameWnd::PlayAttackTypeAnim, type, value);
    }
    void ShowPauseButton(bool shown) override { Tell(&IngameWnd::ShowPauseButton, shown); }
    void HideScoreAndJudgements() override { Tell(&IngameWnd::HideScoreAndJudgements); }
    void SetHp(int hp) override { Tell(&IngameWnd::SetHp, hp); }

    void SetPercentItemActive(bool isDoubleHiar, bool isActive) override {
        Tell(&IngameWnd::SetPercentItemActive, isDoubleHiar, isActive);
    }

    bool IsShowHp() const override {
        const IngameWnd* window = IngameWnd::Find();
        // Without a window, hit points count as not shown.
        return window && window->IsShowHp();
    }

    void SetVisible(bool visible) override {
        // Uses `Find`, so hiding or showing never creates a window.
        if (IngameWnd* window = IngameWnd::Find()) visible ? window->Show() : window->Hide();
    }
};

}  // namespace

void WireRunHud() { RunHud::Install(std::make_unique<WindowHud>()); }

}  // namespace game
