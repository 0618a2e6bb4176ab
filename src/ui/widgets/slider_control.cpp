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

    void Hold() { mNeedMove = false; }

    void Release() {
        mMoveSpeed = 0;

        // Half way between two stops belongs to the lower one.
        GoToStop(static_cast<int>(std::ceil(m_Scrollbar->Value() * kLastStop - 0.5f)));
    }

    void GoToStop(int stop) {
        mNeedMove = true;
        if (stop < 0 || stop > kLastStop) return Log::Error("!!!!!");
        mTargetValue = static_cast<float>(stop) / kLastStop;
    }

    // One exact step of a critically damped spring.
    void Update(float dt) override {
        if (!mNeedMove) return;

        const float gap = m_Scrollbar->Value() - mTargetValue;
        mNeedMove = std::abs(gap) >= kArrivedWithin;
        if (!mNeedMove) return m_Scrollbar->SetValue(mTargetValue);

        const float rate = 2 / kSmoothSeconds;
        const float decay = std::exp(-rate * dt);
        const float push = (mMoveSpeed + rate * gap) * dt;
        mMoveSpeed = (mMoveSpeed - rate * push) * decay;
        m_Scrollbar->SetValue(mTargetValue + (gap + push) * decay);
    }

    Handle<Slider> m_Scrollbar;
    float mTargetValue = 0;
    float mMoveSpeed = 0;
    bool mNeedMove = false;
};

}  // namespace

REGISTER_COMPONENT(SliderControl);

}  // namespace game
