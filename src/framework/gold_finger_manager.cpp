#include "framework/gold_finger_manager.hpp"

#include <algorithm>
#include <cstdlib>

namespace game::GoldFingerManager {
namespace {

constexpr int kMostPasses = 5;
const Preference<int> StoredPasses{"bloomNumOfPass", 3};

}  // namespace

const Property<int> bloomNumOfPass{
    [] { return StoredPasses.Get(); },
    [](const int& passes) { StoredPasses.Set(std::abs(std::clamp(passes, -kMostPasses, kMostPasses))); }};

}  // namespace game::GoldFingerManager
