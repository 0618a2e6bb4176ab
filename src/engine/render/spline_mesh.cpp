/*
 * Bends copies of a mesh along a spline and keeps the result until something it was made from
 * changes. Collect compares the current inputs with those last built, calls Rebuild if they
 * differ, and then submits the stretches with the spline's matrix, so moving the spline's object
 * costs no rebuild.
 */
#include "engine/render/spline_mesh.hpp"

#include <algorithm>

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

constexpr int kCopiesToAStretch = 24;

/// Lays the piece over the part of the spline between two values of progress.
Geometry Bent(const Mesh& piece, const Spline& spline, float from, float to) {
    const Bounds& extent = piece.Extent();
    const float step = (to - from) / 4;
    Geometry bent = piece.Data();
    for (Vertex& vertex : bent.vertices) {
        const float progress = Lerp(from, to, InverseLerp(extent.min.z, extent.max.z, vertex.position.z));
        // Looks from a quarter of a copy behind to a quarter ahead. For copy 3 of 10, a vertex
        // halfway along has progress 0.35 and looks from 0.325 to 0.375. The clamp shortens this
        // at the spline's ends.
        const Quat heading = LookRotation(spline.LocalPositionAt(Clamp01(progress + step)) -
                                          spline.LocalPositionAt(Clamp01(progress - step)));
        // The vertex's own z is dropped, as it has already become progress.
        vertex.position = spline.LocalPositionAt(progress) + heading * Vec3(Vec2(vertex.position), 0);
        vertex.normal = heading * vertex.normal;
    }
    return bent;
}

}  // namespace

REGISTER_COMPONENT(SplineMesh);

void SplineMesh::Fields(FieldList& fields) {
    MeshRenderer::Fields(fields);
    fields("spline", spline)("count", count);
}

void SplineMesh::Collect(DrawList& list) {
    if (!spline) spline = Object().Get<Spline>();
    if (!spline || !mesh || spline->PointCount() < 2) return;
    if (const Recipe recipe{mesh, spline, spline->Version(), std::max(count, 1)}; recipe != m_built) {
        // Stored first, because Rebuild takes the count from it.
        m_built = recipe;
        Rebuild();
    }
    for (const MeshRef& stretch : m_stretches) list.AddMesh(*this, *stretch, spline->Object().WorldMatrix());
}

void SplineMesh::Rebuild() {
    const auto startOf = [&](int copy) { return static_cast<float>(copy) / m_built.count; };
    m_stretches.clear();
    // A count of 50 gives stretches of 24, 24 and 2 copies.
    for (int first = 0; first < m_built.count; first += kCopiesToAStretch) {
        Geometry stretch;
        for (int copy = first; copy < std::min(first + kCopiesToAStretch, m_built.count); ++copy) {
            stretch.Append(Bent(*mesh, *spline, startOf(copy), startOf(copy + 1)));
        }
        m_stretches.push_back(Mesh::Create(std::move(stretch)));
    }
}

}  // namespace engine
