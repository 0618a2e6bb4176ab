#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

/// A soft round shadow on the highest opaque mesh straight below the object.
class BlobShadow final : public Renderer {
public:
    BlobShadow();

    void Fields(FieldList& fields) override;
    void Collect(DrawList& list) override;

    /// Width and length, in the object's own units.
    Vec2 size{1, 1};

    /// It shrinks and fades with height, and is gone this far above the ground.
    float reach = 12;

    /// The meshes within this object cast the shadow, so it never falls on them. By default it is the parent.
    Handle<SceneObject> caster;

private:
    void CollectOnGround(DrawList& list) const;
};

}  // namespace engine
