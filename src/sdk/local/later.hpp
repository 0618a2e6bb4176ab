#pragma once

#include "engine/scene/delay.hpp"

namespace sdk {

/// How a service answers: never inside the call, but in the next frame.
inline void Later(const engine::Owner& owner, std::function<void()> answer) {
    engine::After(0, owner, std::move(answer));
}

}  // namespace sdk
