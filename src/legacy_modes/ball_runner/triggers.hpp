#pragma once

#include <memory>

#include "engine/animation/tween.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/routine.hpp"
#include "framework/prelude.hpp"

namespace game::ball {

/// What the ball does on touching a trigger of one kind. One of each kind lives for a run.
class IPlayerTrigger {
public:
    virtual ~IPlayerTrigger() = default;
    virtual void HandleEnter(Collider& other) = 0;
    virtual void HandleExit(Collider& other) = 0;
};

class PlayerTriggerChangeColor final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider&) override {}
};

/// Bends the world a step further to one side, or up or down, for each direction the marker names.
class PlayerTriggerCurvedStart final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider&) override {}

    /// Draws the start of the bend in to the eye as the ball rolls, holds it there until the ball's clock reaches
    /// `endTime` (ms), then sends it back out to its usual distance.
    static Routine OpenLeftRight(int endTime);

    /// Draws the start of the bend in to the eye as the ball rolls.
    static Routine OpenUpDown();

private:
    static constexpr float m_Offset = 120;
    static constexpr float m_cachePassTime = 0;
    static constexpr float m_LeftRightValue = 1;
    static constexpr float m_UpDownValue = 2;
    static constexpr float m_duration = 8;
    float m_CurrentLeftRightSize = 0;
    float m_CurrentUpDownSize = 0;
    Owner m_tweens;
    Tween m_leftRightTween, m_upDownTween;
};

class PlayerTriggerDepart final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider&) override {}
};

class PlayerTriggerDepartEnd final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider&) override {}
};

class PlayerTriggerDepartFront final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider& other) override;

private:
    bool m_isCamMoveDown = false;
};

class PlayerTriggerHam final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider& other) override;
};

class PlayerTriggerObstacle final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider&) override {}
};

/// The camera lifts and the spin doubles for a while; the ball keeps its speed.
class PlayerTriggerSpeedUp final : public IPlayerTrigger {
public:
    void HandleEnter(Collider& other) override;
    void HandleExit(Collider&) override {}

    bool CanTrigger() const { return m_state->canTrigger; }

    /// Shared with the reset, which may outlive the ball.
    struct State {
        bool canTrigger = true;
        float timing = 0;
    };

private:
    static Routine Reset(std::shared_ptr<State> state);

    static constexpr float m_startTime = 1;
    RoutineHandle m_Cor;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace game::ball
