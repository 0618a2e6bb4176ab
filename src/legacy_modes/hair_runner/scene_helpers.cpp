/*
 * Lifts an object when a trigger tagged Road enters it, and clamps another object's x late in each
 * update.
 */
#include "legacy_modes/hair_runner/scene_helpers.hpp"

#include "engine/physics/collider.hpp"

namespace game::hair {

REGISTER_COMPONENT(Glow);
REGISTER_COMPONENT(CameraPosXBound);

namespace {

constexpr float kRise = 2;
constexpr float kBoundX = 1.5f;

}  // namespace

void Glow::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() != "Road") return;
    if (std::exchange(m_isFirstEnterRoad, false)) return;
    Object().SetPosition(Object().Position() + Object().Up() * kRise);
}

void CameraPosXBound::LateUpdate(float) {
    const Vec3 at = Object().Position();
    // An x of 2 becomes 1.5 and -2 becomes -1.5; y and z are kept.
    if (std::abs(at.x) > kBoundX) Object().SetPosition({Clamp(at.x, -kBoundX, kBoundX), at.y, at.z});
}

}  // namespace game::hair
