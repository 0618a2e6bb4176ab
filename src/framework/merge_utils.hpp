#pragma once

#include <vector>

#include "engine/scene/scene_object.hpp"
#include "framework/prelude.hpp"

/// Combines the meshes on the active objects below a parent, to save draw calls. They keep their places in the world.
namespace game::MergeUtils {

inline constexpr int kMaxVertexCount = 65536;

/// Sorts the meshes into "Combine" children by bands of `kMaxVertexCount` of their running total, and makes each band
/// one mesh. Returns the objects that carry those.
std::vector<SceneObject*> MergeMesh(SceneObject& parent, bool deleteChildren);

/// Destroys the meshes' objects and gives the parent, which must have no mesh, one mesh and all their materials.
void MergeMesh2(SceneObject& parent, bool mergeSubMeshes);

/// Makes and returns a child "Combine" with a child for each material name, or, with `mergeAll`, with one mesh of its
/// own. With `deleteChildren` the parent's other children go at the end of the frame.
SceneObject& MergeMesh3(SceneObject& parent, bool mergeAll, bool deleteChildren);

/// `MergeMesh3`, which also logs the size of each material's mesh.
SceneObject& MergeMesh4(SceneObject& parent, bool mergeAll, bool deleteChildren);

}  // namespace game::MergeUtils

namespace game::QuendaGameLibs::MergeUtils {

using game::MergeUtils::MergeMesh2;
inline constexpr auto& MergeMesh = game::MergeUtils::MergeMesh3;

}  // namespace game::QuendaGameLibs::MergeUtils
