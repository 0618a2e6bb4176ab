#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game::ball {

/// The ball. It never moves forward: the route scrolls back beneath it.
class Player final : public Component {
public:
    bool CanMove() const { return m_canMove; }
    float PassTime() const { return m_passTime; }
    float ForwardSpeed() const { return m_forwardSpeed; }

private:
    bool m_canMove = false;
    float m_forwardSpeed = 0;
    float m_passTime = 0;
};

}  // namespace game::ball
