#pragma once

#include <optional>

#include "engine/core/math.hpp"
#include "playtest/agent.hpp"

namespace playtest {

/// A finger that plays one of the modes while the pilot is on and the run is under way.
class Pilot : public Agent {
public:
    /// In widths of the screen.
    static constexpr float kFingerSpeed = 1.25f;

private:
    /// How far it would drag if it could do so at once, in widths of the screen, or nothing if this is not its mode.
    virtual std::optional<float> WantedDrag() = 0;

    void BeforeFrame(Driver& driver, double frameSeconds) final;
    void Lift();

    bool m_down = false;
    engine::Vec2 m_position{};
};

}  // namespace playtest
