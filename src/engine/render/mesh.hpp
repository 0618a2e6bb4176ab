#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/gpu_slot.hpp"

namespace engine {

struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 0, -1};
    Vec2 uv{};
    Color color;

    /// From 0, shaded, to 1, in its own full colour whatever the light.
    float glow = 0;
};

/// Triangles to build a mesh from. The front of a triangle is the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;

    /// Three indices to a triangle. Each list is drawn with the renderer's material of the same number.
    std::vector<std::vector<uint32_t>> subMeshes{1};

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    /// Four new vertices, clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    void Transform(const Mat4& matrix);

    /// Adds a transformed copy, whose sub-meshes join those from number `firstSubMesh` on.
    void Append(const Geometry& other, const Mat4& matrix = Mat4(1), size_t firstSubMesh = 0);

    /// Leaves all triangles in one sub-mesh.
    void JoinSubMeshes();

    /// Gives each triangle vertices of its own, with the normal of its plane.
    void Facet();

    Bounds Extent() const;
    size_t TriangleCount() const;
};

class Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

struct MeshPlacement {
    MeshRef mesh;
    Mat4 matrix{1};
};

/// Geometry that no longer changes, shared between renderers. To change a shape, make another.
class Mesh {
public:
    explicit Mesh(Geometry geometry) : m_geometry(std::move(geometry)), m_extent(m_geometry.Extent()) {}

    static MeshRef Create(Geometry geometry) { return std::make_shared<Mesh>(std::move(geometry)); }

    /// A YAML resource, such as "Meshes/Palm", shared by all who ask for it. Null if there is none.
    static MeshRef Load(std::string_view name);

    /// One mesh from many: with a sub-mesh for each of them, unless `mergeSubMeshes`.
    static MeshRef Combine(std::span<const MeshPlacement> placements, bool mergeSubMeshes);

    const Geometry& Data() const { return m_geometry; }
    const Bounds& Extent() const { return m_extent; }
    int VertexCount() const { return static_cast<int>(m_geometry.vertices.size()); }
    int SubMeshCount() const { return static_cast<int>(m_geometry.subMeshes.size()); }

    GpuSlot& Gpu() const { return m_gpu; }

private:
    Geometry m_geometry;
    Bounds m_extent;
    mutable GpuSlot m_gpu;
};

/// A resource name, a shape or a list of shapes, as in docs/rendering.md. Equal descriptions give the same mesh.
void Read(FieldSource source, MeshRef& mesh);

}  // namespace engine
