/*
 * Lets the hair runner use objects of the ball runner through callbacks, so that neither has to
 * include the other here.
 */
#include "app/wiring/wiring.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "legacy_modes/hair_runner/cm_camera.hpp"

namespace game {

void WireLegacyModes() {
    const Owner& process = Owner::Process();
    hair::CMCamera::BallAnchor = {process, []() -> SceneObject* {
                                      ball::GudingTmp* anchor = ball::PlayerMgr::Instance().GudingTmp.Get();
                                      // Null while the player manager holds no anchor, so whoever
                                      // calls `BallAnchor` must check the result.
                                      return anchor ? &anchor->Object() : nullptr;
                                  }};
    hair::Building::AddToBuildingList = {
        process, [](SceneObject& building) { ball::RoadManager::Instance().m_BuildingList.emplace_back(&building); }};
}

}  // namespace game
