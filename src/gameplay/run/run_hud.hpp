#pragma once

#include <memory>

#include "framework/prelude.hpp"

namespace game {

/// The HUD's judgement pop-ups.
enum class AttackType { Miss, Perfect, MARVELOUS, EXCELLENT, GOOD, ADDLOVE, REDUCELOVE };

/// What a run shows on its head-up display. While that is closed, or none is installed, every call does nothing.
class RunHud {
public:
    virtual ~RunHud() = default;

    static RunHud& Get();
    static void Install(std::unique_ptr<RunHud> hud);

    /// Seconds played over the song's milliseconds: a thousandth of the share.
    virtual void UpdateProgress(float /*value*/) {}
    virtual void UpdateScore(int /*score*/) {}

    /// Writes the score without the pick-up's flight.
    virtual void ReduceScore(int /*score*/) {}
    virtual void UpdateDiamond(int /*count*/) {}

    /// Drains the level bar as `RunMode::Rider` goes from one forward position to the other, until `RunMode::IsOver`.
    virtual void StartReduceStore(float /*fromZ*/, float /*toZ*/) {}

    /// The gauge of the balance bar (dangang), and its needle.
    virtual void SetDangangAcitive(bool /*isActive*/) {}
    virtual void RefreshDangang(float /*degrees*/) {}

    /// The gauge of double hair, or else of the magnet.
    virtual void SetPercentItemActive(bool /*isDoubleHiar*/, bool /*isActive*/) {}
    virtual void SetDoubleHairPercent(float /*fill*/) {}

    /// Empties the magnet's gauge over that time.
    virtual void SetMagnetPercent(float /*seconds*/) {}

    virtual void PlayAttackTypeAnim(AttackType, float /*value*/) {}
    virtual void ShowPauseButton(bool /*shown*/) {}

    /// Takes the score and the Miss to Marvelous pop-ups off the screen until the window opens again.
    virtual void HideScoreAndJudgements() {}

    /// Shows or hides all of it, and leaves it open.
    virtual void SetVisible(bool /*visible*/) {}

    /// Whether the ball runner's HP panel is in use, so that a touched note flies off to it.
    virtual bool IsShowHp() const { return false; }

    /// The ball runner's log has that much HP, 0 to 100. The HUD shows no figure for it, and ends its HP bar's
    /// resizing.
    virtual void SetHp(int /*hp*/) {}
};

}  // namespace game
