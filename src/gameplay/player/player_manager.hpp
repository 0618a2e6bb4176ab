#pragma once

#include "engine/scene/template.hpp"
#include "framework/mono_singleton.hpp"
#include "gameplay/player/player.hpp"

namespace game::QV {

/// Puts a new surfer on the first piece of each level.
class PlayerManager final : public MonoSingleton<PlayerManager> {
public:
    Routine LoadPlayer(int id);

    bool LoadPlayerComplete = false;
    Handle<Player> CurrentPlayer;

private:
    Template Res;
};

}  // namespace game::QV
