/*
 * Turns an object in physics steps and eases a changed speed back to its base.
 */
#include "legacy_modes/ball_runner/rotater.hpp"

#include "engine/animation/tween.hpp"

namespace game::ball {

REGISTER_COMPONENT(Rotater);

void Rotater::ResetRotateSpeed(float duration) {
    // An ease still running would write the same speed.
    KillTweens(m_resetTween);
    TweenValue(m_resetTween, m_rotateSpeed, m_oriRotateSpeed, duration, [this](Vec3 speed) { m_rotateSpeed = speed; });
}

void Rotater::FixedUpdate(float dt) { Object().Rotate(m_rotateSpeed * dt); }

}  // namespace game::ball
