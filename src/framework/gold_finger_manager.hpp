#pragma once

#include "engine/storage/preferences.hpp"
#include "framework/property.hpp"

/// The developers' tuning switches. A "gold finger" is a cheat.
namespace game::GoldFingerManager {

inline const Preference<bool> showFps{"showFps", false};
inline const Preference<int> FPSMin{"FPSMin", 58};
inline const Preference<bool> bloom{"bloommmm", false};
inline const Preference<int> ColorRingParticleEmissionRateOverTime{"ColorRingParticleEmissionRateOverTime", 45};

/// Stored without its sign, and as 5 at most.
extern const Property<int> bloomNumOfPass;

}  // namespace game::GoldFingerManager
