/*
 * Builds and reshapes triangle lists before they are frozen into a Mesh. Every operation has to
 * keep two things in step: the indices, which count from the start of `vertices`, and the winding,
 * which decides the front of a triangle. Combine puts the others together, joining each mesh to
 * one sub-mesh and appending it in place.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <glm/mat3x3.hpp>

namespace engine {

// Goes into the last sub-mesh, so there must be at least one.
void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    subMeshes.back().insert(subMeshes.back().end(), {a, b, c});
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles share the edge from a to c. After 8 earlier vertices they are 8 9 10 and 8 10
    // 11.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Geometry::Transform(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
    // Unlike the inverse, the cofactors exist even where an axis is scaled to nothing.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    for (Vertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        // Cofactors are the inverse transpose times the determinant, so a mirroring matrix turns
        // normals round, and the negative length turns them back. With x scaled by -1, (0, 0, -1)
        // becomes (0, 0, 1) and then (0, 0, -1) again. A normal that comes out as zero keeps its
        // old value.
        const Vec3 normal = cofactors * vertex.normal;
        if (const float length = glm::length(normal); length > 0)
            vertex.normal = normal / (mirrored ? -length : length);
    }
    if (!mirrored) return;
    for (auto& indices : subMeshes) {
        // Mirroring reverses the winding, and swapping two corners restores the front.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    }
}

void Geometry::Append(const Geometry& other, const Mat4& matrix, size_t firstSubMesh) {
    // Working on a copy leaves `other` as it was and lets a geometry be appended to itself.
    Geometry placed = other;
    placed.Transform(matrix);
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), placed.vertices.begin(), placed.vertices.end());
    subMeshes.resize(std::max(subMeshes.size(), firstSubMesh + placed.subMeshes.size()));
    for (size_t i = 0; i < placed.subMeshes.size(); ++i) {
        for (const uint32_t index : placed.subMeshes[i]) subMeshes[firstSubMesh + i].push_back(base + index);
    }
}

void Geometry::JoinSubMeshes() {
    std::vector<uint32_t> all;
    for (const auto& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    subMeshes = {std::move(all)};
}

void Geometry::Facet() {
    std::vector<Vertex> corners;
    for (auto& indices : subMeshes) {
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            const auto corner = [&](size_t i) { return vertices[indices[first + i]].position; };
            // Taken before the loop below redirects this triangle's indices to `corners`, as
            // `corner` still looks them up in `vertices`. A triangle without area keeps its old
            // normals.
            const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            for (size_t i = first; i < first + 3; ++i) {
                corners.push_back(vertices[indices[i]]);
                if (glm::length(area) > 0) corners.back().normal = glm::normalize(area);
                indices[i] = static_cast<uint32_t>(corners.size() - 1);
            }
        }
    }
    vertices = std::move(corners);
}

Bounds Geometry::Extent() const {
    // Starting from a vertex keeps the origin out of the bounds, unless there are no vertices.
    Bounds bounds = Bounds::Around(vertices.empty() ? Vec3{} : vertices.front().position);
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

size_t Geometry::TriangleCount() const {
    size_t corners = 0;
    for (const auto& indices : subMeshes) corners += indices.size();
    return corners / 3;
}

MeshRef Mesh::Combine(std::span<const MeshPlacement> placements, bool mergeSubMeshes) {
    Geometry combined;
    size_t subMesh = 0;
    for (const MeshPlacement& placement : placements) {
        // A null mesh still uses up its number, so sub-mesh i belongs to placement i.
        Geometry piece = placement.mesh ? placement.mesh->Data() : Geometry{};
        piece.JoinSubMeshes();
        combined.Append(piece, placement.matrix, mergeSubMeshes ? 0 : subMesh++);
    }
    return Create(std::move(combined));
}

}  // namespace engine
