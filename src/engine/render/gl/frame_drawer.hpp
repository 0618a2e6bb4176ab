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
    /// With a view, what is drawn before the soft-edged overlay has its edges smoothed on the way to the picture.
    void DrawOverlay(const std::vector<DrawCall>& calls, const View* smoothingView);

    Painter m_painter;
    /// The cameras draw here, and the picture is this with its edges smoothed.
    std::optional<Target> m_world;
    std::optional<Target> m_picture;
    Material m_smoothing{Shader::Require("Smoothing")};
};

}  // namespace engine::gl
