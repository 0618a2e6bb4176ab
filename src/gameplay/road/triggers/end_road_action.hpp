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

    /// As the level end lies before this hop: at the moment of the last note, until the rider has once left from here.
    Hop HopToLevelEnd() const;

    /// Answers how long the hop to the level end lasts. It lasts as long whenever the rider passes here.
    float BeginFinalHop() const;
    bool ShowsTakeOff() const;
    void Land();

    float m_finalHopSeconds = 0;
};

}  // namespace game
