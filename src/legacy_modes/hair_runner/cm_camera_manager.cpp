/*
 * Hands out virtual cameras by their place in the scene's list, which therefore has a fixed order.
 */
#include "legacy_modes/hair_runner/cm_camera_manager.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/render/virtual_camera.hpp"

namespace game::hair {

REGISTER_COMPONENT(CMCameraManager);

void CMCameraManager::Fields(FieldList& fields) {
    fields("CMCameras", CMCameras)("BestScorePos", BestScorePos);
    fields("FollowFireworkEffect", FollowFireworkEffect)("FollowDownFireworkEffect", FollowDownFireworkEffect);
}

VirtualCamera* CMCameraManager::CurrentCamera() const {
    // The enum's value is the index, so Road takes entry 0. An index past the end or an empty
    // entry falls back on the first.
    const auto type = static_cast<size_t>(_curerntCameraType);
    if (type < CMCameras.size() && CMCameras[type]) return CMCameras[type];
    return CMCameras.empty() ? nullptr : CMCameras.front().Get();
}

VirtualCamera* CMCameraManager::LastCamera() const { return CMCameras.empty() ? nullptr : CMCameras.back().Get(); }

}  // namespace game::hair
