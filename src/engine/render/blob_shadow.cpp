/*
 * Draws a soft shadow as a single quad on the ground below an object. Collecting only defers the
 * work; the deferred call asks the draw list for the ground, then sizes, tilts and fades the quad
 * to suit it.
 */
#include "engine/render/blob_shadow.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

/// The ground is looked for from this far above the object, which may have sunk into it a little.
constexpr float kSearchLift = 0.4f;

/// Keeps the shadow out of the ground's depth values.
constexpr float kHover = 0.03f;

const MaterialRef& ShadowMaterial() {
    static const MaterialRef material = [] {
        MaterialRef shadow = Material::Create("Particle");
        shadow->SetColor(Color::FromBytes(24, 22, 96, 125));
        shadow->SetFloat("_Softness", 0.55f);
        shadow->SetRenderQueue(kTransparentQueue - 1);
        return shadow;
    }();
    return material;
}

}  // namespace

REGISTER_COMPONENT(BlobShadow);

BlobShadow::BlobShadow() : Renderer(ShadowMaterial()) {}

void BlobShadow::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields("size", size)("reach", reach)("caster", caster);
}

void BlobShadow::Collect(DrawList& list) {
    // The callback holds the list by reference and this component by pointer, so both must outlive
    // it.
    list.Defer([this, &list] { CollectOnGround(list); });
}

void BlobShadow::CollectOnGround(DrawList& list) const {
    const SceneObject& object = Object();
    const SceneObject& ignored = caster ? *caster : object.Parent() ? *object.Parent() : object;
    const auto ground = list.GroundBelow(object.Position() + kUp * kSearchLift, ignored);
    if (!ground) return;

    // 0 on the ground and 1 at `reach`. With a reach of 12, an object 6 above the ground gives
    // 0.5: the quad has 0.75 of its size, and its alpha factor is 1 - 0.25 = 0.75.
    const float height = InverseLerp(0, reach, object.Position().y - ground->point.y);
    const Vec2 extent = size * object.WorldScale().x * (1 - height / 2);
    // Two directions at right angles within the ground's plane, so the quad lies flat on a slope.
    const Vec3 right = Normalized(glm::cross(ground->normal, kForward));
    const Vec3 ahead = glm::cross(right, ground->normal);
    const auto corner = [&](float u, float v) {
        const Vec3 offset = right * (u - 0.5f) * extent.x + ahead * (v - 0.5f) * extent.y + ground->normal * kHover;
        return Vertex{ground->point + offset, ground->normal, {u, v}};
    };
    Geometry quad;
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    list.AddGeometry(*this, quad, kWhite.WithAlpha(1 - height * height));
}

}  // namespace engine
