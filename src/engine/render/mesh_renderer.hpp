#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Draws sub-mesh i with material i, and any further ones with the last material.
/// A subclass that makes its own mesh can bring it up to date in `Collect`, then call this one's.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const;

    void Fields(FieldList& fields) override;
    void Collect(DrawList& list) override;

    MeshRef mesh;

    /// If set, this lighter mesh is drawn instead beyond that distance from the camera.
    MeshRef farMesh;
    float farFrom = 40;
};

}  // namespace engine
