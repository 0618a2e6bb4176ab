#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sort_key.hpp"

namespace engine {

class View;

/// One placement of a mesh, as the vertex shaders get it.
struct Instance {
    Vec4 rows[3]{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    Color tint;

    static Instance At(const Mat4& matrix, Color tint) {
        const auto row = [&](int i) { return Vec4(matrix[0][i], matrix[1][i], matrix[2][i], matrix[3][i]); };
        return {{row(0), row(1), row(2)}, tint};
    }
};

/// All that is new in a frame, sent to the graphics card in one go. Its first instance is the plain one.
struct FrameData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Instance> instances{1};
};

struct DrawCall {
    const View* view = nullptr;
    const Material* material = nullptr;
    SortKey key;

    /// Without a mesh, the call draws a range of the frame's own indices.
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;

    size_t firstInstance = 0;
    size_t instanceCount = 1;
    bool mirrored = false;

    /// For a batch of the overlay: a texture in place of the main one, and where on the screen it may draw.
    bool flat = false;
    const Texture* texture = nullptr;
    std::optional<Rect> clip;

    /// Something opaque in the batch hides the whole screen.
    bool coversScreen = false;
};

}  // namespace engine
