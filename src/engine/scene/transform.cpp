/*
 * Stores placement relative to the parent and works out world matrices only when they are asked
 * for. Each change stamps the transform with a new number from a shared counter and does not visit
 * the children; they notice a change above them by comparing numbers on the next read.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace engine {
namespace {

/// Rises with every change to any transform, so a version also tells which of two changes came later.
uint64_t latestVersion = 1;

}  // namespace

void Transform::Touch() {
    m_localVersion = ++latestVersion;
    // The flag is cleared before the call, so `OnMoved` can ask to be told of the next move as
    // well.
    if (std::exchange(m_watched, false)) OnMoved();
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_position, position) != position) Touch();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == m_rotation) return;
    // Stored at unit length, which the conversion to axes in `LocalMatrix` relies on.
    m_rotation = glm::normalize(rotation);
    Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale) Touch();
}

void Transform::SetParentTransform(Transform* parent) {
    m_parent = parent;
    // A new parent needs a new version. With an own version of 7 and parents at 3 and 5, the
    // maximum would stay 7 and the old matrix would be kept.
    Touch();
}

Quat Transform::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

Vec3 Transform::WorldScale() const {
    if (!m_parent) return m_scale;
    const Mat4& world = WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    // Measures each column along its rotated axis, which keeps the sign: without rotation, a
    // parent scale of 2 and an own scale of -3 give -6, where a length would give 6.
    return {glm::dot(axes[0], Vec3(world[0])), glm::dot(axes[1], Vec3(world[1])), glm::dot(axes[2], Vec3(world[2]))};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Turning (3, 0, 0) by 180 degrees about the y axis through (1, 0, 0) turns the offset (2, 0,
    // 0) into (-2, 0, 0), giving (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Mat4 Transform::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(m_rotation);
    return {Vec4(axes[0] * m_scale.x, 0), Vec4(axes[1] * m_scale.y, 0), Vec4(axes[2] * m_scale.z, 0),
            Vec4(m_position, 1)};
}

const Mat4& Transform::WorldMatrix() const {
    // Nothing has changed in any transform since the last check, so the parents need no visit.
    if (m_checkedAt == latestVersion) return m_world;
    m_checkedAt = latestVersion;
    // `WorldVersion` also brings the parent's matrix up to date, which is why `m_world` can be
    // read directly below. If the parent changed at 8 and this one at 5, the result is 8 and the
    // matrix is rebuilt.
    const uint64_t version = std::max(m_localVersion, m_parent ? m_parent->WorldVersion() : 0);
    if (std::exchange(m_worldVersion, version) != version) {
        m_world = m_parent ? m_parent->m_world * LocalMatrix() : LocalMatrix();
    }
    return m_world;
}

uint64_t Transform::WorldVersion() const {
    WorldMatrix();
    return m_worldVersion;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 point = Inverse(m_rotation) * ((m_parent ? m_parent->InverseTransformPoint(world) : world) - m_position);
    // Undoes the scale last. A flattened axis cannot be inverted and yields 0 instead of a
    // division by zero.
    for (int i = 0; i < 3; ++i) point[i] = m_scale[i] == 0 ? 0 : point[i] / m_scale[i];
    return point;
}

}  // namespace engine
