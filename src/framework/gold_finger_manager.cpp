/*
 * Puts stored tuning values behind properties that adjust or mirror what is written to them.
 */
#include "framework/gold_finger_manager.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/fresh_start.hpp"

namespace game::GoldFingerManager {
namespace {

const bool kFresh = FreshStart::Keep(fpsMin);

constexpr int kMostPasses = 5;
const Preference<int> StoredPasses{"bloomNumOfPass", 3};
const Preference<int> StoredFpsMin{"FPSMin", 58};

}  // namespace

// Clamping comes before the sign is dropped: -9 becomes -5 and is stored as 5. It also keeps
// `std::abs` from the least `int`, whose absolute value would overflow.
const Property<int> bloomNumOfPass{
    [] { return StoredPasses.Get(); },
    [](const int& passes) { StoredPasses.Set(std::abs(std::clamp(passes, -kMostPasses, kMostPasses))); }};

const Property<int> FPSMin{[] { return StoredFpsMin.Get(); },
                           [](const int& least) {
                               StoredFpsMin.Set(least);
                               fpsMin = least;
                           }};

}  // namespace game::GoldFingerManager
