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
        if (Owner->isJumping) return;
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
        if (!Owner->isJumping) Owner->SetActiveJumpBox(true);
        PlayLanding();
    }

    Handle<RoadWaterChannelSingle> Owner;

    /// The side to which it throws.
    bool isLeft = false;
};

REGISTER_COMPONENT(RoadSingleJumpAction);

}  // namespace game
