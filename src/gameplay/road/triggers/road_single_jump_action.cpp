#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"
#include "gameplay/road/water_channels.hpp"

namespace game {

/// Along a lane's inner edge: throws the rider across to the other lane.
class RoadSingleJumpAction final : public PlayerTrigger {
public:
    void Fields(FieldList& fields) override { fields("Owner", Owner)("isLeft", isLeft); }

private:
    static constexpr float kPushSpeed = 2;
    static constexpr float kPushSeconds = 0.5f;
    static constexpr float kHopSeconds = 0.6f;

    /// From this far out, a landing is on water.
    static constexpr float kLaneEdge = 0.8f;

    void OnPlayerEnter() override {
        if (m_cameOnUnderRider == Time::FrameCount() || Owner->isJumping) return;
        Owner->currentJumpBox = &Object();
        Owner->SetActiveJumpBox(false);
        PlayTakeOff(true);

        PlayerMove& mover = CurrentMover();
        mover.StartJumpSingleRoad(isLeft ? kPushSpeed : -kPushSpeed, kPushSeconds);
        mover.Jump(kHopGravity, 0, kHopSeconds, Owner->Height());
        mover.JumpOverAction = {*this, [this] { Land(); }};
    }

    void Land() {
        if (std::abs(CurrentPlayer().Object().Position().x) > kLaneEdge) CurrentPlayer().PlayEffect(kSplashEffect);

        // The hop off the end cuts a crossing short, perhaps over the gap.
        if (!Owner->isJumping) Rearm();
        PlayLanding();
    }

    /// A strip that comes back on around the rider reports it at once, and would throw it straight back. Only a rider
    /// that leaves it and steers into it again is thrown.
    void Rearm() {
        Owner->SetActiveJumpBox(true);
        const Collider& rider = CurrentPlayer().Object().Require<Collider>();
        for (const auto& box : Owner->JumpBox) {
            if (rider.Touches(box->Require<Collider>())) {
                box->Require<RoadSingleJumpAction>().m_cameOnUnderRider = Time::FrameCount();
            }
        }
    }

    Handle<RoadWaterChannelSingle> Owner;

    /// The side to which it throws.
    bool isLeft = false;

    /// The step in which it came on where the rider stood.
    int64_t m_cameOnUnderRider = -1;
};

REGISTER_COMPONENT(RoadSingleJumpAction);

}  // namespace game
