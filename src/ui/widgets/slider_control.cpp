#include "engine/gui/slider.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

constexpr int kLastStop = 4;
constexpr float kSmoothSeconds = 0.2f;
constexpr float kArrivedWithin = 0.01f;

/// Makes a bar settle on the nearest of five stops. On the bar's own object it hears the pointer by itself.
class SliderControl final : public Component, public PressListener {
public:
    void Fields(FieldList& fields) override { fields("m_Scrollbar", m_Scrollbar); }

    void Handlers(HandlerList& handlers) override {
        handlers("OnPointerDown", this, &SliderControl::Hold)("OnPointerUp", this, &SliderControl::Release);
        handlers("OnButtonClick", this, &SliderControl::GoToStop);
    }

private:
    void OnPointerDown(const PointerEvent&) override { Hold(); }
    void OnPointerUp(const PointerEvent&) override { Release(); }

    void Hold() { m_moving = false; }

    void Release() {
        m_velocity = 0;

        // Half way between two stops belongs to the lower one.
        GoToStop(static_cast<int>(std::ceil(m_Scrollbar->Value() * kLastStop - 0.5f)));
    }

    void GoToStop(int stop) {
        m_moving = true;
        if (stop < 0 || stop > kLastStop) return Log::Error("!!!!!");
        m_target = static_cast<float>(stop) / kLastStop;
    }

    // One exact step of a critically damped spring.
    void Update(float dt) override {
        if (!m_moving) return;

        const float gap = m_Scrollbar->Value() - m_target;
        m_moving = std::abs(gap) >= kArrivedWithin;
        if (!m_moving) return m_Scrollbar->SetValue(m_target);

        const float rate = 2 / kSmoothSeconds;
        const float decay = std::exp(-rate * dt);
        const float push = (m_velocity + rate * gap) * dt;
        m_velocity = (m_velocity - rate * push) * decay;
        m_Scrollbar->SetValue(m_target + (gap + push) * decay);
    }

    Handle<Slider> m_Scrollbar;
    float m_target = 0;
    float m_velocity = 0;
    bool m_moving = false;
};

}  // namespace

REGISTER_COMPONENT(SliderControl);

}  // namespace game
