#pragma once

#include <span>
#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// A band through points. Its colours, its width and the texture's u run from the first point to the last.
class RibbonRenderer : public Renderer {
public:
    void SetColors(Color start, Color end) { colors = Gradient::Between(start, end); }
    void Fields(FieldList& fields) override;

    /// In world units.
    Ramp width;
    Gradient colors;

    /// Lies level, like a wake, rather than facing the camera.
    bool flat = false;

protected:
    RibbonRenderer();

    void CollectRibbon(DrawList& list, std::span<const Vec3> worldPoints) const;
};

class LineRenderer final : public RibbonRenderer {
public:
    void Fields(FieldList& fields) override;
    void Collect(DrawList& list) override;

    std::vector<Vec3> points;
    bool worldSpace = true;
};

}  // namespace engine
