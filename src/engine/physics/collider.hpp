#pragma once

#include "engine/physics/rounded_box.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A trigger volume. Two of them make contact if at least one has a `Rigidbody` on or above its object.
/// Switching one on where it overlaps fires enter; switching one off fires no exit.
class Collider : public Component {
public:
    const std::string& Tag() const { return Object().Tag(); }

    Vec3 Centre() const { return m_centre; }
    void SetCentre(Vec3 centre);

    RoundedBox WorldShape() const;

    /// Whether the two meet where they stand now, whatever either is switched to.
    bool Touches(const Collider& other) const;

    void Fields(FieldList& fields) override { fields("centre", m_centre); }

protected:
    /// Call after a change of size.
    void ShapeChanged();

private:
    /// Fills in the half size and the radius for that world scale, which has no negative part.
    virtual void Measure(RoundedBox& shape, Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_centre{};
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

    void Fields(FieldList& fields) override { Collider::Fields(fields("size", m_size)); }

private:
    void Measure(RoundedBox& shape, Vec3 scale) const override;

    Vec3 m_size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    void Fields(FieldList& fields) override { Collider::Fields(fields("radius", m_radius)); }

private:
    void Measure(RoundedBox& shape, Vec3 scale) const override;

    float m_radius = 0.5f;
};

/// Stands along y. Its height includes the two caps.
class CapsuleCollider final : public Collider {
public:
    void Fields(FieldList& fields) override { Collider::Fields(fields("radius", m_radius)("height", m_height)); }

private:
    void Measure(RoundedBox& shape, Vec3 scale) const override;

    float m_radius = 0.5f;
    float m_height = 2;
};

}  // namespace engine
