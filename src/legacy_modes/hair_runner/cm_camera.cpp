/*
 * Ties the virtual camera on the same object to the anchor that BallAnchor answers, and lets it go
 * again.
 */
#include "legacy_modes/hair_runner/cm_camera.hpp"

#include "engine/render/virtual_camera.hpp"

namespace game::hair {

REGISTER_COMPONENT(CMCamera);
REGISTER_COMPONENT(Building);

void CMCamera::OnCreate() { m_camera = Object().Get<VirtualCamera>(); }

Vec3 CMCamera::GetFollowOffset() const { return m_camera ? m_camera->followOffset : Vec3{1, 1, 1}; }

void CMCamera::SetAssociatedPlayer() {
    SceneObject* anchor = BallAnchor();
    // Without an anchor the camera keeps whatever it was following.
    if (!anchor) return Log::Info("当前Player对象为空！");
    if (m_camera) m_camera->follow = anchor;
}

void CMCamera::UnAssociatedPlayer() {
    if (m_camera) m_camera->follow = nullptr;
}

}  // namespace game::hair
