#pragma once

#include "gameplay/road/road_obj.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"

namespace game {

/// Takes the rider onto the middle of a balance bar.
class DangangStartRoadAction final : public LatchedTrigger<RoadObj> {
    void Fire() override;
};

/// Gives the steering back at the bar's end.
class DangangEndRoadAction final : public LatchedTrigger<RoadObj> {
    void Fire() override;
};

}  // namespace game
