#pragma once

#include <deque>
#include <vector>

#include "engine/render/draw_call.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/view.hpp"

namespace engine {

class Camera;

/// Everything that the next frame will draw, in order. Making one needs no GL context.
class FramePlan {
public:
    struct Pass {
        const Camera* camera;
        const View* view;
        bool drawsSky;
        std::vector<DrawCall> calls;
    };

    FramePlan();
    FramePlan(const FramePlan&) = delete;

    const FrameData& Data() const { return m_data; }
    const View& ScreenView() const { return m_views.front(); }

    /// One for each camera that is no overlay.
    const std::vector<Pass>& Passes() const { return m_passes; }

    /// The overlay's batches, and among them what overlay cameras see.
    const std::vector<DrawCall>& OverlayCalls() const { return m_overlayCalls; }

private:
    Pass Look(const Camera& camera, uint32_t layers);
    void AddBatch(const OverlayBatch& batch, const View& view);

    FrameData m_data;
    std::deque<View> m_views;
    std::vector<OverlayBatch> m_batches;
    std::vector<Pass> m_passes;
    std::vector<DrawCall> m_overlayCalls;
};

}  // namespace engine
