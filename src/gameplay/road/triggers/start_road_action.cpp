/*
 * Entering the box presses the disc at once, and the rider takes off again, with a pulse, only
 * when that press completes.
 */
#include "gameplay/road/triggers/start_road_action.hpp"

#include "framework/my_data_manager.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/discs.hpp"
#include "gameplay/road/water_channels.hpp"
#include "gameplay/run/vibration.hpp"

namespace game {

void StartRoadAction::Fire() {
    dynamic_cast<RoadPad&>(*Owner).Press(*discModel).OnComplete(*this, [this] { Rebound(); });
    PlayLanding();
}

void StartRoadAction::Rebound() const {
    const auto* channel = dynamic_cast<const RoadWaterChannel*>(Owner->nextRoad.Get());
    // A gap of 2000 ms is compared as 2; another kind of next piece, or none, gives no flip.
    PlayTakeOff(channel && (channel->startTime - Owner->startTime) / 1000 > CurrentPlayer().RotJumpTime);
    Vibration::Vibrate(MyDataManager::Vibrate_Time_Fierce);
}

}  // namespace game
