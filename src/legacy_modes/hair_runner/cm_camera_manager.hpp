#pragma once

#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

namespace game::hair {

/// The hair runner's points of view. One follow camera serves every stretch of the run, so the type stays `Road` and
/// a change of distance does nothing.
class CMCameraManager final : public Component {
public:
    enum class ECameraType { Road, Swing, End, FollowHair };

    static inline Handle<CMCameraManager> Instance;

    /// The virtual camera of the current type, or else the first; null when there is none.
    VirtualCamera* CurrentCamera() const;
    VirtualCamera* LastCamera() const;

    void SetCameraDistance(float) {}

    void Fields(FieldList& fields) override;

    std::vector<Handle<VirtualCamera>> CMCameras;
    Handle<SceneObject> BestScorePos;
    bool isCanChangeCameraDisatan = false;
    Handle<ParticleSystem> FollowFireworkEffect;
    Handle<ParticleSystem> FollowDownFireworkEffect;

private:
    void OnCreate() override { Instance = this; }

    ECameraType _curerntCameraType = ECameraType::Road;
};

ENUM_NAMES(CMCameraManager::ECameraType, Road, Swing, End, FollowHair)

}  // namespace game::hair
