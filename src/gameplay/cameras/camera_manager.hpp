#pragma once

#include <vector>

#include "engine/render/virtual_camera.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Chooses among the runner's points of view, by their priorities. It lives in the scene "Game".
class CameraManager final : public Component {
public:
    enum class ECamera { GameStart, GameRun, GameEndJump, GameEnd, GameStore };

    /// Throws if the scene is not loaded.
    static CameraManager& Instance();

    /// Raises a camera above those before it, or drops it below `GameStart`, which keeps its place either way. The next
    /// change of view takes `time` seconds. Null, and no change, if there is no such camera.
    VirtualCamera* SwithCamera(ECamera type, bool active, float time);
    VirtualCamera* SwithCamera(ECamera type, bool active, SceneObject* follower, float time);

    /// For every camera. With null they stay where they are.
    void SetFollow(SceneObject* target);

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    VirtualCamera* CameraOf(ECamera type) const;

    std::vector<Handle<VirtualCamera>> CMCameras;
    int PriorityBoostAmount = 10;
    Handle<CameraBrain> m_brain;
};

using ECamera = CameraManager::ECamera;

}  // namespace game
