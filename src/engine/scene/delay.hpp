#pragma once

#include <functional>

#include "engine/core/lifetime.hpp"

namespace engine {

/// Calls `action` once, in the first later frame by which that much game time has passed, unless the owner has ended.
/// Unlike a routine it does not care whether anything is active. To cancel, give it an `Owner` of its own and renew it.
void After(double seconds, const Owner& owner, std::function<void()> action);

}  // namespace engine
