#pragma once

#include "gameplay/road/road_obj.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"

namespace game {

/// Where a piece has no surface: the rider falls.
class DeadBoxAction final : public LatchedTrigger<RoadObj> {
    void OnCreate() override { Owner->DeadBox.emplace_back(this); }
    void Fire() override;
};

}  // namespace game
