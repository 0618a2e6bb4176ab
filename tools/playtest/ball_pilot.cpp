#include "framework/my_data_manager.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "playtest/pilot.hpp"

namespace playtest {
namespace {

using namespace game;
using namespace game::ball;

/// A note still ahead of the ball, or passed by less than this, is what it steers for.
constexpr float kStillAheadSeconds = 0.05f;

/// Steers the ball to the lane of the next note. The chart keeps the notes clear of what kills.
class BallPilot final : public Pilot {
    std::optional<float> WantedDrag() override {
        const Player* ball = PlayerMgr::Instance().CurrentPlayer.Get();
        if (!ball || !ball->CanMove()) return std::nullopt;
        float target = 0;
        for (const auto& row : RoadManager::Instance().SoundPointRingDataLink) {
            if (RingDataManager::GetStartTime(*row) * 0.001f < ball->PassTime() - kStillAheadSeconds) continue;
            const int sound = Code(ObstacleType::SoundPoint);
            target = row->Line1 == sound ? -1.0f : row->Line3 == sound ? 1.0f : 0.0f;
            break;
        }
        return (target - ball->Object().LocalPosition().x) / MyDataManager::DragSensitive.Get();
    }
};

const bool kRegistered = RegisterAgent<BallPilot>();

}  // namespace
}  // namespace playtest
