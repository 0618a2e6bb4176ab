#include "screens/results/character_changer.hpp"

namespace game {

REGISTER_COMPONENT(CharacterChanger);

void CharacterChanger::Present(SceneObject& rider) {
    m_place = rider.Position();
    HoldStill();

    // Shown first: a rider that was switched off even for a moment would stop cheering and replay all its effects.
    Object().SetActive(true);
    rider.SetParent(&Object(), Keep::Local);
    rider.SetLocalPosition({});
    rider.SetLocalRotation(kNoRotation);
    rider.SetLocalScale(Vec3(1));
}

}  // namespace game
