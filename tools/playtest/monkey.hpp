#pragma once

#include "playtest/driver.hpp"

namespace playtest {

/// Taps, drags, types, stalls, leaves and spoils ads at random for that long, then finds its way into a run as a player
/// would. Throws if the wallet goes negative, if no run can be reached, or at the engine's first fault.
void RunMonkey(Driver& driver, double seconds);

}  // namespace playtest
