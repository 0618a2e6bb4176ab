#pragma once

#include "engine/physics/rigidbody.hpp"
#include "gameplay/player/player_manager.hpp"
#include "gameplay/player/player_move.hpp"

namespace game {

/// The surfer of the level that is loaded, and its mover. They throw if there is none.
inline QV::Player& CurrentPlayer() { return *QV::PlayerManager::Instance().CurrentPlayer; }
inline PlayerMove& CurrentMover() { return *CurrentPlayer().playerMove; }

/// Puts the surfer somewhere else across the road at a stroke, and no further along it. Nothing between is met.
inline void PlacePlayer(float x, float y) {
    SceneObject& player = CurrentPlayer().Object();
    player.SetPosition({x, y, player.Position().z});
    NoteTeleport();
}

}  // namespace game
