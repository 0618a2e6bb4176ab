#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// Draws a mesh at once, in a draw call of its own, as the last camera saw the world. Called from `OnPostRender`, it
/// shows on top of the frame. It does nothing while no display is open.
void DrawMeshNow(const Mesh& mesh, const Material& material, Vec3 position, Quat rotation = kNoRotation);

}  // namespace engine
