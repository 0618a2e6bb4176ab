/*
 * Merges the meshes below a parent in two stages: those that share a material name become one
 * mesh, and the results may then become a single mesh with a part for each. MergeByMaterial runs
 * both stages, and MergeMesh first deals the sources out among containers. Sources are collected
 * before a container is added, so a merge doesn't pick up its own results.
 */
#include "framework/merge_utils.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <glm/matrix.hpp>
#include <map>

#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game::MergeUtils {
namespace {

constexpr const char* kContainerName = "Combine";

enum class Report { Nothing, VertexCounts };

using Renderers = std::vector<MeshRenderer*>;

// Leaves out the parent's own renderer, since callers move or destroy the objects they get here.
Renderers MeshesBelow(SceneObject& parent) {
    Renderers renderers = parent.GetAllInChildren<MeshRenderer>();
    std::erase_if(renderers,
                  [&](const MeshRenderer* renderer) { return !renderer->mesh || &renderer->Object() == &parent; });
    return renderers;
}

/// In the order in which the names first appear.
std::vector<Renderers> ByMaterialName(const Renderers& renderers) {
    std::vector<Renderers> groups;
    std::map<std::string, size_t> groupOfName;
    for (MeshRenderer* renderer : renderers) {
        // Materials are told apart by name alone, so two that share a name fall into one group and
        // are drawn with the first one's material.
        const auto [entry, isNew] = groupOfName.try_emplace(renderer->SharedMaterial()->Name(), groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(renderer);
    }
    return groups;
}

MeshRenderer& AddCombined(SceneObject& host, const Renderers& sources, bool mergeSubMeshes) {
    const Mat4 toHost = glm::inverse(host.WorldMatrix());
    std::vector<MeshPlacement> placements;
    std::vector<MaterialRef> materials;
    for (const MeshRenderer* source : sources) {
        placements.push_back({source->mesh, toHost * source->Object().WorldMatrix()});
        // A single merged part needs one material, the first source's. Separate parts need one
        // each, in the order of the placements.
        if (materials.empty() || !mergeSubMeshes) materials.push_back(source->SharedMaterial());
    }
    auto& combined = host.Add<MeshRenderer>();
    combined.mesh = Mesh::Combine(placements, mergeSubMeshes);
    combined.SetMaterials(materials);
    return combined;
}

/// It lies at the world's origin, so the vertices merged into it are in world coordinates.
SceneObject& AddContainer(SceneObject& parent) {
    SceneObject& container = SceneObject::Create(kContainerName);
    container.SetParent(&parent, Keep::World);
    container.SetLayer(parent.Layer());
    return container;
}

void DestroyAllButContainers(SceneObject& parent) {
    // Counting down keeps the indexes still to come valid even if a child leaves the list at once.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        if (parent.Child(i).Name() != kContainerName) Destroy(&parent.Child(i));
    }
}

SceneObject& MergeByMaterial(SceneObject& parent, bool mergeAll, bool deleteChildren, Report report) {
    const std::vector<Renderers> groups = ByMaterialName(MeshesBelow(parent));
    SceneObject& container = AddContainer(parent);
    for (const Renderers& group : groups) {
        SceneObject& merged = SceneObject::Create(group.front()->SharedMaterial()->Name(), &container);
        merged.SetLayer(container.Layer());
        const int vertexCount = AddCombined(merged, group, true).mesh->VertexCount();
        // The text says "vertices in the mesh".
        if (report == Report::VertexCounts) engine::Log::Error(fmt::format("网格定点数{}", vertexCount));
    }
    // The container holds just the meshes merged above, so they become its own mesh and their
    // objects are destroyed. The parts stay separate to keep their different materials.
    if (mergeAll) MergeMesh2(container, false);
    if (deleteChildren) DestroyAllButContainers(parent);
    return container;
}

}  // namespace

std::vector<SceneObject*> MergeMesh(SceneObject& parent, bool deleteChildren) {
    std::map<int, SceneObject*> bands;
    int total = 0;
    for (const MeshRenderer* renderer : MeshesBelow(parent)) {
        total += renderer->mesh->VertexCount();
        // The total already includes this mesh: sizes of 40000, 20000 and 10000 give totals of
        // 40000, 60000 and 70000, hence bands 0, 0 and 1.
        SceneObject*& band = bands[total / kMaxVertexCount];
        if (!band) band = &AddContainer(parent);
        renderer->Object().SetParent(band);
    }

    std::vector<SceneObject*> containers;
    // The merged mesh sits on a further "Combine" inside the band, and that inner object is the
    // one returned.
    for (const auto& [number, band] : bands) containers.push_back(&MergeMesh3(*band, true, true));
    if (deleteChildren) DestroyAllButContainers(parent);
    return containers;
}

void MergeMesh2(SceneObject& parent, bool mergeSubMeshes) {
    const Renderers sources = MeshesBelow(parent);
    if (sources.empty()) return;
    AddCombined(parent, sources, mergeSubMeshes);
    // Sources can be nested, and destroying one takes its children with it, so handles tell which
    // objects are left.
    for (const Handle<MeshRenderer>& source : std::vector<Handle<MeshRenderer>>(sources.begin(), sources.end())) {
        if (source) DestroyNow(&source->Object());
    }
}

SceneObject& MergeMesh3(SceneObject& parent, bool mergeAll, bool deleteChildren) {
    return MergeByMaterial(parent, mergeAll, deleteChildren, Report::Nothing);
}

SceneObject& MergeMesh4(SceneObject& parent, bool mergeAll, bool deleteChildren) {
    return MergeByMaterial(parent, mergeAll, deleteChildren, Report::VertexCounts);
}

}  // namespace game::MergeUtils
