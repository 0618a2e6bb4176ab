/*
 * Turns a collider's fields into a `RoundedBox` in world space, and keeps it enrolled with
 * `Contacts` while it is enabled. `WorldShape` sets the place and the axes and leaves the extent
 * to `Measure`; a change of shape enrols the collider again, so that it is filed anew.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>

#include "engine/physics/contacts.hpp"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::SetCentre(Vec3 centre) {
    m_centre = centre;
    ShapeChanged();
}

RoundedBox Collider::WorldShape() const {
    const Quat rotation = Object().Rotation();
    RoundedBox shape{Object().TransformPoint(m_centre), {rotation * kRight, rotation * kUp, rotation * kForward}};
    const Mat4& world = Object().WorldMatrix();
    Measure(shape, {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    return shape;
}

bool Collider::Touches(const Collider& other) const { return Sweep(WorldShape(), {}, other.WorldShape()).has_value(); }

void Collider::ShapeChanged() {
    if (ActiveAndEnabled()) Contacts::Add(*this);
}

void Collider::OnEnable() { Contacts::Add(*this); }
void Collider::OnDisable() { Contacts::Remove(*this); }

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    ShapeChanged();
}

void BoxCollider::Measure(RoundedBox& shape, Vec3 scale) const { shape.halfSize = m_size * scale / 2.0f; }

void SphereCollider::Measure(RoundedBox& shape, Vec3 scale) const {
    shape.radius = m_radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Measure(RoundedBox& shape, Vec3 scale) const {
    shape.radius = m_radius * std::max(scale.x, scale.z);
    // The caps are part of the height: at scale 1, height 2 and radius 0.5 leave 1 - 0.5 = 0.5. A
    // y scale of 0.25 would give -0.25, so 0 is used.
    shape.halfSize.y = std::max(m_height * scale.y / 2 - shape.radius, 0.0f);
}

}  // namespace engine
