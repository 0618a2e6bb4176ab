#include "gameplay/road/triggers/dead_box_action.hpp"

#include "framework/my_data_manager.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_dangang.hpp"
#include "gameplay/road/water_channels.hpp"

namespace game {

REGISTER_COMPONENT(DeadBoxAction);

void DeadBoxAction::Fire() {
    if (MyDataManager::isAutoRun) return;

    DeadInfo death{.DeadType = EDeadType::Yuanpan, .owner = Owner};
    if (dynamic_cast<RoadDangang*>(Owner.Get())) {
        death.DeadType = EDeadType::Dangang;
        death.param = "start";
    } else if (dynamic_cast<RoadWaterChannelSingle*>(Owner.Get())) {
        death.DeadType = EDeadType::waterChannelSingle;
    } else {
        Owner->EndBox->SetActive(false);
    }
    CurrentPlayer().Dead(death);
}

}  // namespace game
