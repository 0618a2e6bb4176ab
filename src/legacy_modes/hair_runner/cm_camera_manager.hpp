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

/// The hair runner's points of view. One follow camera serves every stretch of the run, so switching between them,
/// the ribbons and the framing changes do nothing.
class CMCameraManager final : public Component {
public:
    enum class ECameraType { Road, Swing, End, FollowHair };

    static inline Handle<CMCameraManager> Instance;

    ECameraType CurrentCameraType() const { return _curerntCameraType; }
    void SetCurrentCameraType(ECameraType) {}

    /// The virtual camera of the current type, or else the first; null when there is none.
    VirtualCamera* CurrentCamera() const;
    VirtualCamera* LastCamera() const;

    void PlayCaiDai() {}
    void PlayDownCaiDai() {}
    void StopDownCaiDai() {}
    void SetFollowTarget(SceneObject*) {}
    void SetRoadCMDeadZoneWidth(float) {}
    void SetFollowHairCameraFollowTarget(SceneObject*) {}
    void SetEndCameraLookAt(SceneObject*) {}
    void OnCompeleteCallBack() {}
    void SetCameraDistance(float) {}
    void AllSetDamping(float) {}
    const std::vector<Vec3>& GetAllCMPos() const { return cmPos; }
    void SetAllCMPos() {}

    void Fields(FieldList& fields) override;

    std::vector<Handle<VirtualCamera>> CMCameras;
    Handle<SceneObject> BestScorePos;
    bool isCanChangeCameraDisatan = false;
    Handle<ParticleSystem> FollowFireworkEffect;
    Handle<ParticleSystem> FollowDownFireworkEffect;

    /// The road camera, and the places and angles of the cameras, which no scene fills.
    Handle<VirtualCamera> _roadCM;
    std::vector<Vec3> cmPos;
    std::vector<Vec3> cmRotation;

private:
    void OnCreate() override { Instance = this; }

    ECameraType _curerntCameraType = ECameraType::Road;
};

ENUM_NAMES(CMCameraManager::ECameraType, Road, Swing, End, FollowHair)

}  // namespace game::hair
