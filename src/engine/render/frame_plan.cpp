/*
 * Works out a whole frame in the constructor: first the overlay's batches, then what overlay
 * cameras see, sorted together by key, and at last the passes of the other cameras. All of them
 * append to one `FrameData`, and their calls hold offsets into it. The calls also point to views
 * and batches that the plan owns, so they are good only while it lives.
 */
#include "engine/render/frame_plan.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

FramePlan::FramePlan() : m_batches(Overlay::Collect()) {
    const View& screen = m_views.emplace_back();
    for (const OverlayBatch& batch : m_batches) AddBatch(batch, screen);

    const std::vector<Camera*> cameras = Camera::AllActive();
    uint32_t overlayLayers = 0;
    for (const Camera* camera : cameras) {
        if (!camera->overlay) continue;
        overlayLayers |= camera->cullingMask.bits;
        std::ranges::copy(Look(*camera, camera->cullingMask.bits).calls, std::back_inserter(m_overlayCalls));
    }
    // Stable, so that calls of equal key keep the order that `DrawList` gave them, with the
    // overlay's batches before what cameras see.
    std::ranges::stable_sort(m_overlayCalls, {}, &DrawCall::key);

    // A software renderer pays for every pixel of what a full-screen window hides: the world, and the windows below.
    const auto cover = std::ranges::find_if(m_overlayCalls.rbegin(), m_overlayCalls.rend(), &DrawCall::coversScreen);
    if (cover == m_overlayCalls.rend()) {
        for (const Camera* camera : cameras) {
            // Layers that an overlay camera draws are left out here: a mask of 0b0111 with overlay
            // layers 0b0100 leaves 0b0011. That is why the loop over overlay cameras has to finish
            // first.
            if (!camera->overlay) m_passes.push_back(Look(*camera, camera->cullingMask.bits & ~overlayLayers));
        }
    } else {
        // `base()` is one past the topmost covering call, so that call itself stays: if it is
        // number 3 of 0 to 5, numbers 0 to 2 go.
        m_overlayCalls.erase(m_overlayCalls.begin(), std::prev(cover.base()));
    }
}

FramePlan::Pass FramePlan::Look(const Camera& camera, uint32_t layers) {
    // A deque does not move its elements when it grows at the end, so calls may keep pointing to
    // this view after `list` is gone.
    const View& view = m_views.emplace_back(camera);
    DrawList list(view, m_data);
    for (Renderer* renderer : Renderer::AllActive()) {
        if (LayerMask{layers}.Has(renderer->Object().Layer())) Guarded([&] { renderer->Collect(list); });
    }
    const MaterialRef& sky = RenderSettings::Current().sky;
    const bool drawsSky = sky && camera.backdrop == Backdrop::Sky && !camera.overlay;
    if (drawsSky) list.AddSky(*sky);
    return {&camera, &view, drawsSky, list.Finish()};
}

void FramePlan::AddBatch(const OverlayBatch& batch, const View& view) {
    static const Material plain(Shader::Require("Overlay"));
    static const Material opaque = [] {
        Material material(Shader::Require("Overlay"));
        material.blend = Blend::Opaque;
        material.SetWritesDepth(false);
        return material;
    }();
    if (batch.indices.empty()) return;
    const Material& material = batch.material ? *batch.material : batch.opaque ? opaque : plain;
    m_overlayCalls.push_back({.view = &view,
                              .material = &material,
                              .key = batch.key,
                              .firstIndex = m_data.indices.size(),
                              .indexCount = batch.indices.size(),
                              .flat = true,
                              .texture = batch.texture.get(),
                              .clip = batch.clip,
                              .coversScreen = batch.coversScreen});

    const auto base = static_cast<uint32_t>(m_data.vertices.size());
    for (const uint32_t index : batch.indices) m_data.indices.push_back(base + index);
    const Color tint = material.GetColor();
    for (const OverlayVertex& vertex : batch.vertices) {
        m_data.vertices.push_back(
            {.position = Vec3(vertex.position, 0), .uv = vertex.uv, .color = vertex.color * tint});
    }
}

}  // namespace engine
