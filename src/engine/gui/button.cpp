/*
 * Turns pointer clicks and submits into Click, which runs the template's bindings and then the
 * `Clicked` listeners. Sounds are only requested, through one signal that all buttons share.
 */
#include "engine/gui/button.hpp"

namespace engine {

REGISTER_COMPONENT(Button);

Signal<const std::string&>& Button::SoundRequested() {
    static Signal<const std::string&> signal;
    return signal;
}

void Button::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("onClick", m_onClick)("sound", m_clickSound)("enterSound", m_enterSound)("longSound", m_longClickSound);
}

void Button::Click() {
    if (!Usable()) return;
    m_onClick();
    Clicked();
}

void Button::PlaySound(Sound sound) const {
    const std::string& name = sound == Sound::Enter   ? m_enterSound
                              : sound == Sound::Click ? m_clickSound
                                                      : m_longClickSound;
    if (!name.empty()) SoundRequested()(name);
}

void Button::OnPointerEnter(const PointerEvent& event) {
    Control::OnPointerEnter(event);
    if (Usable()) PlaySound(Sound::Enter);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Before the click, because a handler may leave the button unusable, and the sound would then
    // be skipped.
    if (Usable()) PlaySound(Sound::Click);
    Click();
}

}  // namespace engine
