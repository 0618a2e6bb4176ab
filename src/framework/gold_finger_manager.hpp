#pragma once

#include "engine/storage/preferences.hpp"
#include "framework/property.hpp"

/// The developers' tuning switches. A "gold finger" is a cheat.
namespace game::GoldFingerManager {

inline const Preference<bool> showFps{"showFps", false};
/// Kept in memory too, as `fpsMin`, from the frame-rate read-out's start or the last change on.
extern const Property<int> FPSMin;
inline int fpsMin = 58;
inline const Preference<bool> bloom{"bloommmm", false};
inline const Preference<int> ColorRingParticleEmissionRateOverTime{"ColorRingParticleEmissionRateOverTime", 45};

/// Stored without its sign, and as 5 at most.
extern const Property<int> bloomNumOfPass;

}  // namespace game::GoldFingerManager
