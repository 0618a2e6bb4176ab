/*
 * Pulls pick-ups to the runner's head while the magnet is on, and switches off the power-up flags
 * kept by the game manager and the player controller. A pick-up waits until it is beside her, then
 * flies a little each frame until it is enabled anew.
 */
#include "legacy_modes/hair_runner/power_ups.hpp"

#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_hud.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"

namespace game::hair {

REGISTER_COMPONENT(ItemMove);
REGISTER_COMPONENT(MagnetTrigger);
REGISTER_COMPONENT(ColliderDecide);

void ItemMove::OnEnable() {
    _isMove = false;
    Object().SetLocalScale({1, 1, 1});
}

void ItemMove::Update(float dt) {
    if (!GameManager::Instance().IsMagnet() && !_isMove) return;
    const PlayerController* controller = PlayerController::Instance;
    SceneObject* head = controller ? controller->GetHeadPoint() : nullptr;
    SceneObject* body = controller ? controller->GetControllerPlayer() : nullptr;
    if (!head || !body) return;
    const float ahead = Object().Position().z - body->Position().z;
    // It is caught between 0.2 ahead of her and 1 behind. The flag outlasts the magnet, so a
    // pick-up already in flight goes on flying.
    if (!_isMove && ahead <= 0.2f && ahead >= -1) _isMove = true;
    if (!_isMove) return;

    constexpr float kSmallest = 0.65f;
    constexpr float kShrink = 0.15f;
    const Vec3 scale = Object().LocalScale();
    // The shrinking goes by frames, not seconds: 1, 0.85, 0.7, 0.55, where it stops, just below
    // the limit.
    if (scale.x > kSmallest) Object().SetLocalScale(scale - Vec3(kShrink));
    Object().SetPosition(MoveTowards(Object().Position(), head->Position(), kFlightSpeed * dt));
}

void ColliderDecide::OnFirstFrame() {
    _attackArray.clear();
    for (int value = static_cast<int>(AttackType::Miss); value <= static_cast<int>(AttackType::REDUCELOVE); ++value) {
        _attackArray.push_back(value);
    }
}

void ColliderDecide::EndAutoRunMagnet() {
    if (PlayerController* controller = PlayerController::Instance) controller->AutoRunMagnet = false;
}

void ColliderDecide::EndMagnet() { GameManager::Instance().SetIsMagnet(false); }

void ColliderDecide::EndDoubleHair() { GameManager::Instance().SetIsDoubleHair(false); }

}  // namespace game::hair
