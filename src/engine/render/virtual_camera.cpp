/*
 * Steers cameras in two passes, run as one system in the late phase. First the enabled virtual
 * cameras move their own objects, then each brain takes the pose of the highest one, blending if
 * it has changed. That order lets a brain read positions of the same step.
 */
#include "engine/render/virtual_camera.hpp"

#include <glm/common.hpp>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/roster.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

Roster<VirtualCamera> virtualCameras;
Roster<CameraBrain> brains;

void StepRig() {
    const auto dt = static_cast<float>(Time::Delta());
    for (VirtualCamera* camera : virtualCameras.Members()) camera->Track(dt);
    for (CameraBrain* brain : brains.Members()) brain->Drive(dt);
}

const bool kRigRegistered = Frame::AddSystem(Phase::Late, StepRig);

}  // namespace

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(CameraBrain);

float Damp(float amount, float dampTime, float dt) {
    // Steps multiply, so the frame rate does not matter: for 10 with a `dampTime` of 1, a step of
    // 0.5 covers 9 and leaves 1, and a second one leaves 0.1, just as a single step of 1 would.
    return dampTime <= 0 ? amount : amount * (1 - std::pow(0.01f, dt / dampTime));
}

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* highest = nullptr;
    for (VirtualCamera* camera : virtualCameras.Members()) {
        // With `>=` the later member of the roster wins a tie.
        if (!highest || camera->m_priority >= highest->m_priority) highest = camera;
    }
    return highest;
}

void VirtualCamera::SetPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    if (ActiveAndEnabled()) virtualCameras.Join(*this);
}

void VirtualCamera::OnEnable() {
    // Its tracked position may be stale after a time switched off, so it must not glide from
    // there.
    Snap();
    virtualCameras.Join(*this);
}

void VirtualCamera::OnDisable() { virtualCameras.Leave(*this); }

void VirtualCamera::Track(float dt) {
    if (follow) {
        const Vec3 target = follow->Position() * Vec3(sideways, 1, 1);
        // For a new target the gap becomes zero, so the damping below adds nothing and the camera
        // lands on it at once.
        if (m_followed.Get() != follow.Get()) m_trackedPosition = target;
        for (int axis = 0; axis < 3; ++axis) {
            m_trackedPosition[axis] += Damp(target[axis] - m_trackedPosition[axis], damping[axis], dt);
        }
        Object().SetPosition(m_trackedPosition + (turnWithTarget ? follow->Rotation() * followOffset : followOffset));
    }
    // Stored even when there is no target, so that losing a target and getting the same one back
    // also snaps.
    m_followed = follow;
    if (lookAt) Object().LookAt(lookAt->Position() + lookOffset);
}

void VirtualCamera::Fields(FieldList& fields) {
    fields("priority", m_priority)("follow", follow)("followOffset", followOffset)("turnWithTarget", turnWithTarget);
    fields("sideways", sideways)("damping", damping)("lookAt", lookAt)("lookOffset", lookOffset);
    fields("fieldOfView", fieldOfView);
}

void CameraBrain::OnEnable() { brains.Join(*this); }
void CameraBrain::OnDisable() { brains.Leave(*this); }

CameraBrain::Pose CameraBrain::PoseOf(const VirtualCamera& camera) {
    return {camera.Object().Position(), camera.Object().Rotation(), camera.fieldOfView};
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    // Must be asked before the blend's times are overwritten below.
    const bool interrupted = IsBlending();
    m_from = m_pose;
    // A view caught halfway stands off the live camera: with that at 10 and the view at 7 the
    // offset is -3, so the new blend starts at 7 without a jump.
    m_fromOffset = m_live && interrupted ? m_pose.position - m_live->Object().Position() : Vec3{};
    // With no camera to leave, the time of 0 makes it a cut.
    m_blendTime = m_live ? defaultBlendTime : 0;
    m_blendElapsed = 0;
    m_outgoing = m_live;
    m_live = &next;
}

void CameraBrain::Drive(float dt) {
    VirtualCamera* highest = VirtualCamera::Highest();
    if (!highest) return;
    if (highest != m_live) BeginBlend(*highest);

    m_blendElapsed += dt;
    m_pose = PoseOf(*highest);
    if (IsBlending()) {
        // If the outgoing camera is gone, the last known position stays in use.
        if (m_outgoing) m_from.position = m_outgoing->Object().Position() + m_fromOffset;
        const float t = glm::smoothstep(0.0f, m_blendTime, m_blendElapsed);
        m_pose = {Lerp(m_from.position, m_pose.position, t), Slerp(m_from.rotation, m_pose.rotation, t),
                  Lerp(m_from.fieldOfView, m_pose.fieldOfView, t)};
    }
    Object().SetPosition(m_pose.position);
    Object().SetRotation(m_pose.rotation);
    if (Camera* camera = Object().Get<Camera>()) camera->fieldOfView = m_pose.fieldOfView;
}

}  // namespace engine
