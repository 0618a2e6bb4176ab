#include "playtest/pilot.hpp"

#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/scene/frame.hpp"
#include "gameplay/run/run_mode.hpp"
#include "playtest/driver.hpp"

namespace playtest {

using namespace engine;

namespace {

/// As shares of the screen: where the finger comes down, clear of all buttons, and how far it strays before it lifts.
constexpr Vec2 kGrip{0.5f, 0.3f};
constexpr float kReach = 0.42f;

}  // namespace

void Pilot::BeforeFrame(Driver& driver, double frameSeconds) {
    // A step of the script may have taken the finger for a tap.
    m_down = m_down && Input::PointerHeld();

    const bool running = driver.pilotOn && !Frame::Covered() && game::RunMode::Current().CanPause();
    const auto drag = running ? WantedDrag() : std::nullopt;
    if (!drag) return Lift();
    if (!m_down) {
        m_down = true;
        m_position = kGrip * Screen::Size();
        return Input::PostPointerButton(m_position, true);
    }
    if (std::abs(m_position.x / Screen::Width() - kGrip.x) > kReach) return Lift();

    m_position.x += MoveTowards(0, *drag, kFingerSpeed * static_cast<float>(frameSeconds)) * Screen::Width();
    Input::PostPointerMove(m_position);
}

void Pilot::Lift() {
    if (std::exchange(m_down, false)) Input::PostPointerButton(m_position, false);
}

}  // namespace playtest
