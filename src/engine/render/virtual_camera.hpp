#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// The part of `amount` to cover in a step of `dt`, such that a hundredth of it is left after `dampTime`.
float Damp(float amount, float dampTime, float dt);

/// A point of view that a `CameraBrain` can take. It moves its own object.
class VirtualCamera final : public Component {
public:
    /// The active one with the highest priority; of equals, the one that was enabled or given its priority last.
    static VirtualCamera* Highest();

    int Priority() const { return m_priority; }
    void SetPriority(int priority);

    /// Makes the next step go straight to the target, without damping.
    void Snap() { m_followed = nullptr; }

    /// For the rig, once a step.
    void Track(float dt);

    void Fields(FieldList& fields) override;

    /// Without one it stays where it is.
    Handle<SceneObject> follow;
    Vec3 followOffset{};

    /// Whether the offset is along the target's axes rather than the world's.
    bool turnWithTarget = false;

    /// How much of the target's sideways position it takes over: with 0 it stays on the centre line.
    float sideways = 1;

    /// The seconds it takes to catch up, along each axis.
    Vec3 damping{};

    /// Without one it keeps its own rotation.
    Handle<SceneObject> lookAt;
    Vec3 lookOffset{};
    float fieldOfView = 60;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_priority = 10;
    Handle<SceneObject> m_followed;
    Vec3 m_trackedPosition{};
};

/// Beside a `Camera`: moves it to the highest virtual camera, blending when that changes.
class CameraBrain final : public Component {
public:
    VirtualCamera* Live() const { return m_live; }
    bool IsBlending() const { return m_blendElapsed < m_blendTime; }

    /// For the rig, once a step, after the virtual cameras.
    void Drive(float dt);

    void Fields(FieldList& fields) override { fields("defaultBlendTime", defaultBlendTime); }

    /// In seconds. A blend keeps the time that it began with.
    float defaultBlendTime = 1;

private:
    struct Pose {
        Vec3 position{};
        Quat rotation = kNoRotation;
        float fieldOfView = 60;
    };

    void OnEnable() override;
    void OnDisable() override;

    static Pose PoseOf(const VirtualCamera& camera);
    void BeginBlend(VirtualCamera& next);

    Handle<VirtualCamera> m_live;
    Pose m_pose;

    /// A blend starts from the camera that it leaves, which may go on moving, and from how far the view was off it.
    Handle<VirtualCamera> m_outgoing;
    Pose m_from;
    Vec3 m_fromOffset{};
    float m_blendTime = 0;
    float m_blendElapsed = 0;
};

}  // namespace engine
