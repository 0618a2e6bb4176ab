#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/draw_call.hpp"
#include "engine/render/view.hpp"

namespace engine {

class Renderer;
class SceneObject;

/// Gathers what one camera sees, and turns it into as few draw calls as the order allows.
class DrawList {
public:
    struct Ground {
        Vec3 point;
        Vec3 normal;
    };

    DrawList(const View& view, FrameData& frame) : m_view(view), m_frame(frame) {}

    const View& GetView() const { return m_view; }

    /// With the renderer's materials, if it is in view. The mesh must last until the frame is drawn.
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix, Color tint = kWhite);

    /// Triangles in world space that are made anew for each frame, with the renderer's first material.
    void AddGeometry(const Renderer& renderer, const Geometry& geometry, Color tint = kWhite);

    /// Behind everything, but drawn after the opaque meshes, so that it costs nothing where they cover it.
    void AddSky(const Material& sky);

    /// Runs once every renderer has been collected.
    void Defer(std::function<void()> step) { m_deferred.push_back(std::move(step)); }

    /// The highest solid surface among the meshes added so far, straight below a point and outside `ignored`.
    std::optional<Ground> GroundBelow(Vec3 point, const SceneObject& ignored) const;

    std::vector<DrawCall> Finish();

private:
    /// The order within one queue. Only in `Blended` does the result depend on the order.
    enum class Stage { Solid, Blended, Additive };

    struct Item {
        DrawCall call;
        const Renderer* source = nullptr;
        int queue = 0;
        Stage stage = Stage::Solid;
        float depth = 0;
        Bounds bounds;
        Mat4 matrix{1};
        Color tint;
    };

    Item& Add(const Renderer* source, const Material& material, const Bounds& bounds);
    std::vector<const Item*> Sorted() const;
    void Emit(const Item& item, std::vector<DrawCall>& calls);

    const View& m_view;
    FrameData& m_frame;
    std::vector<Item> m_items;
    std::vector<uint32_t> m_indices;
    std::vector<std::function<void()>> m_deferred;
};

/// One triangle that covers the screen, in clip space.
const Mesh& FullScreenMesh();

}  // namespace engine
