#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game::ball {

/// Turns its object at a steady speed, about its own axes, in every physics step.
class Rotater final : public Component {
public:
    void Fields(FieldList& fields) override { fields("rotateSpeed", m_rotateSpeed); }

    /// The base speed times `mul`.
    void AddRotateSpeed(float mul) { m_rotateSpeed = m_oriRotateSpeed * mul; }

    /// Eases back to the base speed over that many seconds.
    void ResetRotateSpeed(float duration);
    void ResetRotateSpeedImm() { m_rotateSpeed = m_oriRotateSpeed; }
    void Stop() { m_rotateSpeed = {}; }

    Vec3 RotateSpeed() const { return m_rotateSpeed; }
    void SetRotateSpeed(Vec3 speed) { m_rotateSpeed = speed; }
    Vec3 BaseSpeed() const { return m_oriRotateSpeed; }

private:
    void OnAttach() override { m_oriRotateSpeed = m_rotateSpeed; }
    void FixedUpdate(float dt) override;

    /// Degrees a second.
    Vec3 m_rotateSpeed{};
    Vec3 m_oriRotateSpeed{};
    Owner m_resetTween;
};

}  // namespace game::ball
