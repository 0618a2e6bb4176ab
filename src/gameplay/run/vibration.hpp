#pragma once

#include <cstdint>
#include <vector>

/// Pulses of the device's motor, unless the player has switched them off.
namespace game::Vibration {

void Vibrate(int64_t milliseconds);

/// Milliseconds of rest and of pulse, in turn. It goes on from the index `repeat`, or ends if that is negative.
void Vibrate(std::vector<int64_t> pattern, int repeat);

/// Ends the pattern.
void Cancel();

/// A short pulse at the end of that many frames.
void VibrateDelay(int delayFrame);

}  // namespace game::Vibration
