/*
 * Copies a mesh into one vertex buffer and one index buffer, with the indices of its sub-meshes
 * joined end to end.
 */
#pragma once

#include <span>

#include "engine/render/gl/name.hpp"
#include "engine/render/mesh.hpp"

namespace engine::gl {

template <class T>
void Fill(GLenum target, const Name& buffer, std::span<const T> items, GLenum usage) {
    // The buffer stays bound afterwards, and an index buffer's binding belongs to the vertex array
    // object that is current.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

struct GpuMesh final : GpuObject {
    explicit GpuMesh(const Mesh& mesh) {
        std::vector<uint32_t> all;
        for (const auto& subMesh : mesh.Data().subMeshes) {
            // Counted in indices, not bytes: sub-meshes of 6 and 3 start at 0 and 6.
            firstIndices.push_back(all.size());
            all.insert(all.end(), subMesh.begin(), subMesh.end());
        }
        Fill<Vertex>(GL_ARRAY_BUFFER, vertices, mesh.Data().vertices, GL_STATIC_DRAW);
        Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, all, GL_STATIC_DRAW);
    }

    Name vertices{Name::Kind::Buffer};
    Name indices{Name::Kind::Buffer};

    /// Where each sub-mesh starts.
    std::vector<size_t> firstIndices;
};

}  // namespace engine::gl
