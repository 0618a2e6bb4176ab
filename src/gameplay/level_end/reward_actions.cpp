#include "framework/tables/global_data.hpp"
#include "gameplay/cameras/camera_manager.hpp"
#include "gameplay/level_end/game_end_manager.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/triggers/player_trigger.hpp"
#include "services/ads/ads_manager.hpp"

namespace game {

/// Just past the final landing: speeds the rider up, and starts the show.
class RewardOverdownAction final : public PlayerTrigger {
    void OnPlayerEnter() override {
        const GlobalDataManager& tuning = GlobalDataManager::Instance();
        CurrentMover().Speed = tuning.GetFloat("EndJumpSpeed", 20);
        CameraManager::Instance().SwithCamera(ECamera::GameEndJump, true, tuning.GetFloat("GameEndJumpCameraTime", 1));
        AdsManager::Instance().ShowBanner();
        GameEndManager::Instance().PlayYanhua();
    }
};

/// Brakes the rider to a stop within two boxes.
class RewardSlowdownAction final : public PlayerTrigger {
    void OnPlayerEnter() override {
        const float distance = 2 * GameEndManager::Scale;
        PlayerMove& mover = CurrentMover();
        mover.CurrentEndSpeed = mover.Speed;
        mover.EndSpeed = mover.Speed * mover.Speed / (2 * distance);
        Object().SetActive(false);
    }
};

REGISTER_COMPONENT(RewardOverdownAction);
REGISTER_COMPONENT(RewardSlowdownAction);

}  // namespace game
