#include "engine/gui/graphic.hpp"
#include "engine/scene/delay.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Invisible, but it stops the pointer.
class EmptyForRaycast final : public Graphic {};

class RotateUI final : public Component {
public:
    void Fields(FieldList& fields) override { fields("m_speed", m_speed); }

private:
    void Update(float dt) override { Object().Rotate({0, 0, m_speed * dt}); }

    /// Degrees a second, anticlockwise.
    float m_speed = 10;
};

/// Hides an object at first, and shows it after a while.
class DelayEnableAnim final : public Component {
public:
    void Fields(FieldList& fields) override { fields("delay", delay)("target", target); }

private:
    void OnCreate() override { ShowTarget(false); }

    void OnFirstFrame() override {
        After(delay, *this, [this] { ShowTarget(true); });
    }

    void ShowTarget(bool shown) {
        if (target) target->SetActive(shown);
    }

    float delay = 0;
    Handle<SceneObject> target;
};

}  // namespace

REGISTER_COMPONENT(EmptyForRaycast);
REGISTER_COMPONENT(RotateUI);
REGISTER_COMPONENT(DelayEnableAnim);

}  // namespace game
