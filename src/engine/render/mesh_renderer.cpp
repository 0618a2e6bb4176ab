/*
 * Gives the draw list one mesh at the object's world matrix, chosen by its depth in that list's
 * view.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

// Measures `mesh` even where `farMesh` is drawn.
Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->Extent() : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields("mesh", mesh)("farMesh", farMesh)("farFrom", farFrom);
}

void MeshRenderer::Collect(DrawList& list) {
    if (!mesh) return;
    const bool isFar = farMesh && list.GetView().DepthOf(Object().Position()) > farFrom;
    list.AddMesh(*this, isFar ? *farMesh : *mesh, Object().WorldMatrix());
}

}  // namespace engine
