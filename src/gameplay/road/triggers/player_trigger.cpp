#include "gameplay/road/triggers/player_trigger.hpp"

#include "engine/physics/collider.hpp"
#include "gameplay/effects/object_tag_type.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/run/game_manager.hpp"

namespace game {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    // While a level is being built its boxes pass through the origin, and through wherever the last rider stands.
    if (other.Tag() != ObjectTagType::Player || !GameManager::Instance().CompleteInitMp3) return;
    const QV::Player* player = QV::PlayerManager::Instance().CurrentPlayer;
    if (player && !player->isDead) OnPlayerEnter();
}

void PlayTakeOff(bool flip) {
    CurrentPlayer().PlayTriggerAni("JumpStart");
    if (flip) CurrentPlayer().PlayTriggerAni2("JumpStart");
}

void PlayLanding() {
    if (CurrentPlayer().animator->IsInState("JumpAir")) CurrentPlayer().PlayTriggerAni("JumpLand");
}

}  // namespace game
