#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sort_key.hpp"

namespace engine {

struct OverlayVertex {
    /// In logical screen pixels, from the bottom left.
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

/// Flat triangles, of either winding, that take one draw call. Their edges are not anti-aliased.
struct OverlayBatch {
    SortKey key;

    /// Null draws plain colour. It does not repeat.
    TextureRef texture;

    /// Null multiplies texture and vertex colour. The shaders "Overlay" and "Grey" suit it.
    MaterialRef material;

    std::optional<Rect> clip;
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;

    /// Plain colour whose every triangle is opaque, which needs no blending.
    bool opaque = false;

    /// Something opaque in it hides the whole screen, and so all that cameras see below the overlay.
    bool coversScreen = false;
};

/// What is drawn over the scene. Batches with equal keys keep their order. Whatever a camera marked `overlay` sees
/// sorts among them by its renderer's key, after the batches with that same key.
namespace Overlay {

using Source = std::function<void(std::vector<OverlayBatch>& batches)>;

/// The source is asked to append its batches whenever a frame is drawn, until its owner ends. It can be added from a
/// static initialiser.
bool AddSource(Source source, const Owner& owner = Owner::Program());

std::vector<OverlayBatch> Collect();

}  // namespace Overlay
}  // namespace engine
