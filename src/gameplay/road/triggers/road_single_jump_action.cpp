#include "gameplay/road/triggers/road_single_jump_action.hpp"

#include "engine/physics/collider.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/triggers/dead_box_action.hpp"
#include "gameplay/run/game_manager.hpp"

namespace game {
namespace {

constexpr float kPushSeconds = 0.5f;
constexpr float kHopSeconds = 0.6f;

/// From this far out, a landing is on water.
constexpr float kLaneEdge = 0.8f;

const Collider& RiderCollider() { return CurrentPlayer().Object().Require<Collider>(); }
float RiderX() { return CurrentPlayer().Object().Position().x; }

}  // namespace

REGISTER_COMPONENT(RoadSingleJumpAction);

// A strip throws a rider that heads for the gap while on it, whether it steered onto the strip or landed there.
// Answering only to its entry, it would leave a rider that landed on it to steer into the gap and fall, and it would
// throw a landing rider across at once, wherever the finger was going.
void RoadSingleJumpAction::OnPlayerEnter() { ThrowIfHeadingForTheGap(); }

void RoadSingleJumpAction::LateUpdate(float) {
    const QV::Player* player = QV::PlayerManager::Instance().CurrentPlayer;
    if (!player || player->isDead || !GameManager::Instance().CompleteInitMp3) return;
    if (RiderCollider().Touches(Object().Require<Collider>())) ThrowIfHeadingForTheGap();
    m_riderWasAt = RiderX();
}

// A finger that moves the rider from the strip into the gap within one step meets the gap before this has looked
// again: looking only here, after the step, a rider within one frame's motion of the gap fell, from 0.45 at 4 units a
// second and from 0.7 at 10 at 30 frames a second. So the gap asks the strips first.
bool RoadSingleJumpAction::ThrowIfComingFromItsLane() {
    if (!ActiveAndEnabled() || Owner->isJumping || !HeadsForTheGap() || !ClearOfTheGapAt(m_riderWasAt)) return false;
    Throw();
    return true;
}

void RoadSingleJumpAction::ThrowIfHeadingForTheGap() {
    const bool heading = HeadsForTheGap();
    m_riderWasAt = RiderX();
    if (heading && !Owner->isJumping) Throw();
}

bool RoadSingleJumpAction::HeadsForTheGap() const {
    const float towardsTheGap = isLeft ? -1.0f : 1.0f;
    return (RiderX() - m_riderWasAt) * towardsTheGap > 0;
}

bool RoadSingleJumpAction::ClearOfTheGapAt(float x) const {
    RoundedBox rider = RiderCollider().WorldShape();
    rider.centre.x += x - RiderX();
    return std::ranges::none_of(Owner->DeadBox, [&](const Handle<DeadBoxAction>& box) {
        return Sweep(rider, {}, box->Object().Require<Collider>().WorldShape()).has_value();
    });
}

// The throw carries the rider to the middle of the other lane, from wherever on the strip it set off. A push of a
// fixed unit, as it was, left a rider set off from the strip's outer part inside the gap's reach, the lanes lying two
// units apart: a nudge of 0.26 to 0.42 from a lane's middle was thrown and then fell.
void RoadSingleJumpAction::Throw() {
    Owner->currentJumpBox = &Object();
    Owner->SetActiveJumpBox(false);
    PlayTakeOff(true);

    PlayerMove& mover = CurrentMover();
    mover.StartJumpSingleRoad((RiderX() - LaneAcross()) / kPushSeconds, kPushSeconds);
    mover.Jump(kHopGravity, 0, kHopSeconds, Owner->Height());
    mover.JumpOverAction = {*this, [this] { Land(); }};
}

/// The nearest lane beyond the strip. A template with none there gets a hop in place.
float RoadSingleJumpAction::LaneAcross() const {
    const float from = Object().Position().x;
    const float towards = isLeft ? -1.0f : 1.0f;
    std::optional<float> nearest;
    for (const auto& lane : Owner->waterChannel) {
        const float x = lane->Position().x;
        if ((x - from) * towards > 0 && (!nearest || std::abs(x - from) < std::abs(*nearest - from))) nearest = x;
    }
    return nearest.value_or(RiderX());
}

void RoadSingleJumpAction::Land() {
    if (std::abs(RiderX()) > kLaneEdge) CurrentPlayer().PlayEffect(kSplashEffect);

    // The hop off the end cuts a crossing short, perhaps over the gap.
    if (!Owner->isJumping) Rearm();
    PlayLanding();
}

/// A strip that comes back on around the rider has not seen it move yet, so it does not throw it straight back.
void RoadSingleJumpAction::Rearm() {
    for (const auto& box : Owner->JumpBox) box->Require<RoadSingleJumpAction>().m_riderWasAt = RiderX();
    Owner->SetActiveJumpBox(true);
}

}  // namespace game
