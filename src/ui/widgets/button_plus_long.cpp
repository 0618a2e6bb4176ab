/*
 * Adds a long press to the button by storing the time of the press and comparing it with the
 * unscaled clock, on release or on each update, as `activeType` says. Release, exit and enabling
 * clear the stored time. A key press takes the same path, since the base class raises the same
 * pointer handlers.
 */
#include "ui/widgets/button_plus_long.hpp"

#include "engine/core/time.hpp"
#include "engine/host/run_frame.hpp"

namespace game {

REGISTER_COMPONENT(ButtonPlusLong);

void ButtonPlusLong::Fields(FieldList& fields) {
    ButtonPlusKey::Fields(fields);
    fields("pressDurationTime", pressDurationTime)("activeType", activeType)("onLongClick", m_onLongClick);
}

void ButtonPlusLong::Press() {
    PlaySound(Sound::LongClick);
    m_onLongClick();
    onLongClick();
}

bool ButtonPlusLong::HeldLongEnough() const {
    return Usable() && m_downTime && Time::Unscaled() - *m_downTime >= pressDurationTime;
}

void ButtonPlusLong::OnEnable() {
    ButtonPlusKey::OnEnable();
    m_downTime.reset();
}

void ButtonPlusLong::OnPointerDown(const PointerEvent& event) {
    ButtonPlusKey::OnPointerDown(event);
    if (Usable()) m_downTime = Time::Unscaled();
}

void ButtonPlusLong::OnPointerUp(const PointerEvent& event) {
    ButtonPlusKey::OnPointerUp(event);
    // Must come before the reset below, as `HeldLongEnough` needs the time of the press.
    if (activeType == LongClickActive::PointerUp && HeldLongEnough()) Press();
    m_downTime.reset();
}

void ButtonPlusLong::OnPointerExit(const PointerEvent& event) {
    ButtonPlusKey::OnPointerExit(event);
    m_downTime.reset();
}

void ButtonPlusLong::Update(float dt) {
    ButtonPlusKey::Update(dt);
    if (activeType == LongClickActive::PointerUp || !HeldLongEnough()) return;
    // The repeat counts drawn frames, however many logic steps a long one runs as.
    if (FramesRun() == m_pressedInFrame) return;

    // Without a stored time `HeldLongEnough` stays false until the next press, so one hold fires
    // once.
    if (activeType == LongClickActive::DownTimeOutOnce) m_downTime.reset();
    m_pressedInFrame = FramesRun();
    Press();
}

}  // namespace game
