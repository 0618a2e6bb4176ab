/*
 * Switches between points of view by rewriting the priorities of virtual cameras. The value of an
 * `ECamera` is its camera's place in `CMCameras`, so list and enum must keep the same order. The
 * brain's blend time is written before the priority, so that it is in place when the change of
 * view begins.
 */
#include "gameplay/cameras/camera_manager.hpp"

#include "engine/render/camera.hpp"

namespace game {

REGISTER_COMPONENT(CameraManager);

namespace {
Handle<CameraManager> instance;
}

CameraManager& CameraManager::Instance() { return *instance; }

void CameraManager::Fields(FieldList& fields) {
    fields("CMCameras", CMCameras)("PriorityBoostAmount", PriorityBoostAmount)("brain", m_brain);
}

void CameraManager::OnCreate() { instance = this; }

VirtualCamera* CameraManager::CameraOf(ECamera type) const {
    const auto index = static_cast<size_t>(type);
    return index < CMCameras.size() ? CMCameras[index].Get() : nullptr;
}

VirtualCamera* CameraManager::SwithCamera(ECamera type, bool active, float time) {
    VirtualCamera* camera = CameraOf(type);
    if (!camera) return nullptr;

    if (!m_brain && Camera::Main()) m_brain = Camera::Main()->Object().Get<CameraBrain>();
    if (m_brain) m_brain->defaultBlendTime = time;
    const int rank = static_cast<int>(type);
    // With a boost of 10, `GameRun` (1) gets 11 when active and 9 when not, while `GameStart` (0)
    // gets 10 both times.
    camera->SetPriority(PriorityBoostAmount + (active ? rank : -rank));
    return camera;
}

VirtualCamera* CameraManager::SwithCamera(ECamera type, bool active, SceneObject* follower, float time) {
    if (VirtualCamera* camera = CameraOf(type)) camera->follow = follower;
    return SwithCamera(type, active, time);
}

void CameraManager::SetFollow(SceneObject* target) {
    for (VirtualCamera* camera : CMCameras) {
        if (camera) camera->follow = target;
    }
}

}  // namespace game
