#pragma once

#include <cstdint>
#include <optional>

#include "ui/widgets/button_plus_key.hpp"

namespace game {

/// When a long press counts: on release, once while it is held, or in every frame while it is held.
enum class LongClickActive { PointerUp, DownTimeOutOnce, DownTimeOutRepert };
ENUM_NAMES(LongClickActive, PointerUp, DownTimeOutOnce, DownTimeOutRepert)

/// A button with a long press. Sliding off it cancels the press.
class ButtonPlusLong final : public ButtonPlusKey {
public:
    /// Raises the long click now.
    void Press();

    Signal<> onLongClick;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void Update(float dt) override;

    bool HeldLongEnough() const;

    float pressDurationTime = 1;
    LongClickActive activeType = LongClickActive::DownTimeOutOnce;
    Bindings m_onLongClick;
    std::optional<double> m_downTime;
    std::int64_t m_pressedInFrame = -1;
};

}  // namespace game
