/*
 * Copies the target's position and rotation onto its own object, and leaves both alone without a
 * target.
 */
#include "legacy_modes/hair_runner/bone_follower.hpp"

namespace game::hair {

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Follow() {
    if (!target) return;
    Object().SetPosition(target->Position());
    Object().SetRotation(target->Rotation());
}

}  // namespace game::hair
