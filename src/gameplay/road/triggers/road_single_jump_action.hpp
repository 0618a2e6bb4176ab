#pragma once

#include "gameplay/road/triggers/player_trigger.hpp"
#include "gameplay/road/water_channels.hpp"

namespace game {

/// Along a lane's inner edge: throws the rider across the gap onto the other lane.
class RoadSingleJumpAction final : public PlayerTrigger {
public:
    void Fields(FieldList& fields) override { fields("Owner", Owner)("isLeft", isLeft); }

    /// Asked by the gap as the rider enters it, before it kills: throws a rider that stood clear of the gap when this
    /// last looked and has since headed into it, however far it came within the step. Answers whether it did.
    bool ThrowIfComingFromItsLane();

private:
    void OnPlayerEnter() override;
    void LateUpdate(float) override;

    void ThrowIfHeadingForTheGap();
    bool HeadsForTheGap() const;
    bool ClearOfTheGapAt(float x) const;
    void Throw();
    float LaneAcross() const;
    void Land();
    void Rearm();

    Handle<RoadWaterChannelSingle> Owner;

    /// The side to which it throws.
    bool isLeft = false;

    /// Where the rider stood across the road when this last looked.
    float m_riderWasAt = 0;
};

}  // namespace game
