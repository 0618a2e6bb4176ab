#pragma once

#include <any>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace game::ball {

class Rotater;

/// A ball's own motion on the road, in place of its spin: on while it rolls on a road, off in the air.
class IPlayerAction : public Component {
public:
    void Fields(FieldList& fields) override { fields("rotater", m_rotater); }

    virtual void SetCanAction(bool canAction) = 0;
    void SetRotaterEnable(bool enable);

protected:
    Handle<Rotater> m_rotater;
};

/// A flight animation that speeds up while the ball is in the air.
class PlayerFly final : public IPlayerAction {
public:
    void Fields(FieldList& fields) override;
    void SetCanAction(bool) override {}
    void FlySpeedUp();
    void FlySpeedReset();

private:
    void OnFirstFrame() override;
    void ModifyPlayerInAir(const std::any& data);

    Handle<Animator> m_animator;
};

/// Hops between two heights while switched on.
class PlayerJump final : public IPlayerAction {
public:
    void Fields(FieldList& fields) override;
    void SetCanAction(bool canAction) override { m_canJump = canAction; }
    void Jump(float dt);

    Vec3 m_heightMax{0, 0.3f, 0};
    Vec3 m_heightMin{};
    float m_speed = 2;
    float m_percent = 0;

private:
    void Update(float dt) override { Jump(dt); }

    bool m_canJump = false;
    bool m_isUp = true;
};

/// Sets how a ball-shaped actor's shading looks: flat in a run, tilted in a preview.
class PlayerBall1 final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnFirstFrame() override { CheckInGame(); }
    void CheckInGame();

    Handle<Renderer> m_meshRenderer;
};

}  // namespace game::ball
