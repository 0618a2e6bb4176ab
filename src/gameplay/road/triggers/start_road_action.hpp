#pragma once

#include "gameplay/road/road_obj.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"

namespace game {

/// Just before a disc, alone or in a row: the rider has found it.
class StartRoadAction final : public LatchedTrigger<RoadObj> {
public:
    Handle<SceneObject> discModel;

private:
    void Fire() override;
    void Rebound() const;
};

}  // namespace game
