/*
 * Each setter stores its flag, then activates one object and deactivates the other, so the handles
 * to both must be set by then.
 */
#include "ui/widgets/switcher.hpp"

namespace game {

REGISTER_COMPONENT(Switcher);
REGISTER_COMPONENT(ComToggle);

void Switcher::SetIsOn(bool on) {
    m_isOn = on;
    turnOn->SetActive(on);
    turnOff->SetActive(!on);
}

void ComToggle::SetIsAtive(bool active) {
    m_isActive = active;
    activeObj->SetActive(active);
    disableObj->SetActive(!active);
}

void ComToggle::Fields(FieldList& fields) {
    fields("activeObj", activeObj)("disableObj", disableObj)("isAtive", m_isActive);
}

}  // namespace game
