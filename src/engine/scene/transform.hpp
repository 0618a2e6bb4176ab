#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

/// Where something is, relative to its parent. World values are worked out only when asked for, so moving a parent
/// costs the same however much hangs below it.
class Transform {
public:
    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalEuler() const { return EulerAngles(m_rotation); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// These two work along the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(m_rotation * Euler(degrees)); }

    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& WorldMatrix() const;
    Mat4 LocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }

    /// An axis that is scaled to nothing reads 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs whenever the world matrix may have changed: a key for caches.
    uint64_t WorldVersion() const;

protected:
    Transform() = default;
    Transform(const Transform&) = delete;
    ~Transform() = default;

    Transform* ParentTransform() const { return m_parent; }
    void SetParentTransform(Transform* parent);

    /// Called on the first change of the local values after `WatchMoves`.
    virtual void OnMoved() {}
    void WatchMoves() { m_watched = true; }

private:
    void Touch();

    Transform* m_parent = nullptr;
    Vec3 m_position{};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1, 1, 1};
    bool m_watched = false;

    uint64_t m_localVersion = 1;
    mutable uint64_t m_worldVersion = 0;
    mutable uint64_t m_checkedAt = 0;
    mutable Mat4 m_world{1};
};

}  // namespace engine
