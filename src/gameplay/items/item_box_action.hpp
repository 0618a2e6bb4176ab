#pragma once

#include "gameplay/items/obj_item.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"

namespace game {

/// Tells an item that the rider has touched it.
class ItemBoxAction final : public LatchedTrigger<ObjItem> {
    void Fire() override { Owner->Hit(); }
};

}  // namespace game
