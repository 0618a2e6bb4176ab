#include "screens/results/character_changer.hpp"

namespace game {

REGISTER_COMPONENT(CharacterChanger);

void CharacterChanger::Present(SceneObject& rider) {
    m_place = rider.Position();
    HoldStill();

    rider.SetParent(&Object(), Keep::Local);
    rider.SetLocalPosition({});
    rider.SetLocalRotation(kNoRotation);
    rider.SetLocalScale(Vec3(1));
    Object().SetActive(true);
}

}  // namespace game
