#include "engine/physics/collider.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"
#include "gameplay/road/water_channels.hpp"
#include "gameplay/run/game_manager.hpp"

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

    // A strip throws a rider that heads for the gap while on it, whether it steered onto the strip or landed there.
    // Answering only to its entry, it would leave a rider that landed on it to steer into the gap and fall, and it
    // would throw a landing rider across at once, wherever the finger was going.
    void OnPlayerEnter() override { ThrowIfHeadingForTheGap(); }

    void LateUpdate(float) override {
        const QV::Player* player = QV::PlayerManager::Instance().CurrentPlayer;
        if (!player || player->isDead || !GameManager::Instance().CompleteInitMp3) return;
        if (RiderCollider().Touches(Object().Require<Collider>())) ThrowIfHeadingForTheGap();
        m_riderWasAt = RiderX();
    }

    void ThrowIfHeadingForTheGap() {
        const float towardsTheGap = isLeft ? -1.0f : 1.0f;
        const bool heading = (RiderX() - m_riderWasAt) * towardsTheGap > 0;
        m_riderWasAt = RiderX();
        if (heading && !Owner->isJumping) Throw();
    }

    void Throw() {
        Owner->currentJumpBox = &Object();
        Owner->SetActiveJumpBox(false);
        PlayTakeOff(true);

        PlayerMove& mover = CurrentMover();
        mover.StartJumpSingleRoad(isLeft ? kPushSpeed : -kPushSpeed, kPushSeconds);
        mover.Jump(kHopGravity, 0, kHopSeconds, Owner->Height());
        mover.JumpOverAction = {*this, [this] { Land(); }};
    }

    void Land() {
        if (std::abs(RiderX()) > kLaneEdge) CurrentPlayer().PlayEffect(kSplashEffect);

        // The hop off the end cuts a crossing short, perhaps over the gap.
        if (!Owner->isJumping) Rearm();
        PlayLanding();
    }

    /// A strip that comes back on around the rider has not seen it move yet, so it does not throw it straight back.
    void Rearm() {
        for (const auto& box : Owner->JumpBox) box->Require<RoadSingleJumpAction>().m_riderWasAt = RiderX();
        Owner->SetActiveJumpBox(true);
    }

    static const Collider& RiderCollider() { return CurrentPlayer().Object().Require<Collider>(); }
    static float RiderX() { return CurrentPlayer().Object().Position().x; }

    Handle<RoadWaterChannelSingle> Owner;

    /// The side to which it throws.
    bool isLeft = false;

    /// Where the rider stood across the road when this last looked.
    float m_riderWasAt = 0;
};

REGISTER_COMPONENT(RoadSingleJumpAction);

}  // namespace game
