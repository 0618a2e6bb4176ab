/*
 * Hands the rider over to the balance bar's steering at its start and back at its end.
 */
#include "gameplay/road/triggers/dangang_actions.hpp"

#include "framework/timer.hpp"
#include "gameplay/player/current_player.hpp"

namespace game {
namespace {

constexpr double kSecondsUntilHidden = 0.6;

}  // namespace

void DangangStartRoadAction::Fire() {
    CurrentMover().StartDangang(*Owner, false);
    PlacePlayer(0, CurrentPlayer().Object().Position().y);
}

void DangangEndRoadAction::Fire() {
    CurrentMover().Enddangang();
    // Hidden only after a delay, together with the piece before it, since the rider is still at
    // the bar's end when this fires.
    const auto hide = [this] {
        Owner->Object().SetActive(false);
        if (Owner->preRoad) Owner->preRoad->Object().SetActive(false);
    };
    Timer::Instance().AddTimeEvent({*this, kSecondsUntilHidden, hide});
}

}  // namespace game
