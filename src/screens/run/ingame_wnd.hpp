#pragma once

#include <array>

#include "engine/animation/tween.hpp"
#include "gameplay/run/run_hud.hpp"
#include "screens/top_mask.hpp"
#include "ui/windows/window.hpp"

namespace engine {
class Slider;
}

namespace game {

class ComStar;
class LevelBar;

/// The head-up display of a run. Gameplay drives it through `RunHud`, which says what each call means.
class IngameWnd final : public Window<IngameWnd> {
public:
    /// Also stores the song's progress, and lights the next star once its place is passed.
    void UpdateProgress(float value);

    void UpdateScore(int score);
    void ReduceScore(int score) { SetText("ScoreTxt", score); }
    void TweenScoreText();
    void UpdateDiamond(int num) { SetText("DiamondTxt", num); }
    void StartReduceStore(float fromZ, float toZ);

    void SetDangangAcitive(bool isActive);
    void RefreshDangang(float degrees);

    void SetPercentItemActive(bool isDoubleHiar, bool isActive);
    void SetMagnetPercent(float seconds);
    void SetDoubleHairPercent(float fill);

    void PlayAttackTypeAnim(AttackType attackType, float value);
    void ShowPauseButton(bool shown) { SetShown("PauseBtn", shown); }
    void HideScoreAndJudgements();

    /// For the ball runner's HP panel, which stays hidden; nothing turns this on.
    bool IsShowHp() const { return m_isShowHp; }
    void SetIsShowHp(bool shown) { m_isShowHp = shown; }

    /// The ball runner's log tells its HP here. The panel shows no figure: a new value only ends the bar's resizing.
    void SetHp(int hp);
    /// The ball runner's HP panel. Nothing shows it.
    SceneObject* HpPanelGo() const { return Control("HpPanel"); }

    /// Notes whether the rider falls and flies, to be put back when the pause window says the run goes on.
    void CachePlayerState();

private:
    static constexpr size_t kStarCount = 3;

    void OnOpen() override;
    void OnClose() override;

    void SetStarPos();
    void FlyToLevelBar(int score);

    TopMask m_topMask;
    Handle<Slider> m_progressSlider;
    std::array<Handle<ComStar>, kStarCount> m_comStars;
    size_t m_starIndex = 0;
    Handle<LevelBar> m_levelBar;
    Handle<SceneObject> dangangZhizhen;
    Tween m_scoreTextTween;
    /// The HP bar's resizing, which a new HP value stops.
    Tween m_hpImgSizeCore;
    bool m_cacheCanFall = false;
    bool m_cacheCanFlyUp = false;
    bool m_isShowHp = false;

    /// Seconds of a pick-up's flight.
    float FlyEffTime = 0;
};

}  // namespace game
