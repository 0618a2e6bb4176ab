/*
 * Animates an object's scale in two ways: one component runs a routine up to full size from each
 * enabling, the other derives the scale from a repeating phase on every update.
 */
#include "engine/animation/ease.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Springs up to full size each time that it is shown.
class PopIn final : public Component {
public:
    void Fields(FieldList& fields) override { fields("from", m_from)("seconds", m_seconds); }

private:
    void OnEnable() override { Start(Grow()); }

    Routine Grow() {
        for (double elapsed = 0; elapsed < m_seconds; elapsed += Time::UnscaledDelta()) {
            // `OutBack` goes past 1 before it settles, and a clamped lerp would cut that overshoot
            // off.
            Object().SetLocalScale(Vec3(LerpUnclamped(m_from, 1.0f, Eased(Ease::OutBack, elapsed / m_seconds))));
            co_await NextFrame{};
        }
        // The loop ends before it draws the final value, so full size is set here. With
        // `m_seconds` at 0 the loop is skipped and only this line runs.
        Object().SetLocalScale(Vec3(1));
    }

    float m_from = 0.8f;
    double m_seconds = 0.25;
};

/// Swells and shrinks without end, to draw the eye.
class Pulse final : public Component {
public:
    void Fields(FieldList& fields) override { fields("to", m_to)("period", m_period); }

private:
    void Update(float dt) override {
        m_phase = Repeat(m_phase + dt / m_period, 1);
        // At phase 0 the scale is 1, at 0.5 it is `m_to`, and at 0.25 the default gives 1.025, so
        // the wrap back to 0 makes no jump.
        Object().SetLocalScale(Vec3(Lerp(1.0f, m_to, (1 - std::cos(2 * kPi * m_phase)) / 2)));
    }

    float m_to = 1.05f;
    float m_period = 1.2f;
    float m_phase = 0;
};

}  // namespace

REGISTER_COMPONENT(PopIn);
REGISTER_COMPONENT(Pulse);

}  // namespace game
