#include "gameplay/road/triggers/dead_box_action.hpp"

#include "framework/my_data_manager.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_dangang.hpp"
#include "gameplay/road/triggers/road_single_jump_action.hpp"

namespace game {
namespace {

/// The lanes' strips look at the rider before their gap takes it.
bool ThrownAcross(const RoadWaterChannelSingle& lanes) {
    return std::ranges::any_of(lanes.JumpBox, [](const Handle<SceneObject>& box) {
        return box->Require<RoadSingleJumpAction>().ThrowIfComingFromItsLane();
    });
}

}  // namespace

REGISTER_COMPONENT(DeadBoxAction);

void DeadBoxAction::Fire() {
    if (MyDataManager::isAutoRun) return;

    DeadInfo death{.DeadType = EDeadType::Yuanpan, .owner = Owner};
    if (dynamic_cast<RoadDangang*>(Owner.Get())) {
        death.DeadType = EDeadType::Dangang;
        death.param = "start";
    } else if (const auto* lanes = dynamic_cast<RoadWaterChannelSingle*>(Owner.Get())) {
        // Thrown, the rider is on its way over the gap, which is off until it lands and may take it then.
        if (ThrownAcross(*lanes)) {
            Enter = false;
            return;
        }
        death.DeadType = EDeadType::waterChannelSingle;
    } else {
        Owner->EndBox->SetActive(false);
    }
    CurrentPlayer().Dead(death);
}

}  // namespace game
