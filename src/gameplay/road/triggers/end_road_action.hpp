#pragma once

#include "gameplay/road/road_obj.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"

namespace game {

/// At the end of a piece: launches the hop that lands on the next note, or on the level end.
class EndRoadAction final : public LatchedTrigger<RoadObj> {
public:
    /// The rider goes on from here after a revive, and lands without a splash.
    bool isRevive = false;

private:
    struct Hop {
        float seconds;
        float rise;
    };

    void Fire() override;
    Hop HopToNextNote() const;
    Hop BeginFinalHop() const;
    bool ShowsTakeOff() const;
    void Land();
};

}  // namespace game
