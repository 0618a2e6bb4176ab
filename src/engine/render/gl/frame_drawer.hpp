#pragma once

#include <optional>

#include "engine/render/frame_plan.hpp"
#include "engine/render/gl/painter.hpp"

namespace engine::gl {

/// Draws whole frames: the cameras, their effects and the overlay.
class FrameDrawer {
public:
    /// The target that holds the finished picture.
    const Target& Draw(int width, int height);

    Painter& GetPainter() { return m_painter; }

private:
    void Resize(int width, int height);
    void DrawPass(const FramePlan::Pass& pass);
    void RunEffects(const FramePlan::Pass& pass);
    void DrawOverlay(const std::vector<DrawCall>& calls, bool multisampled);

    Painter m_painter;
    std::optional<Target> m_multisampled;
    std::optional<Target> m_picture;
};

}  // namespace engine::gl
