#pragma once

#include <vector>

#include "engine/animation/spline.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {

/// Draws copies of its mesh, end to end along their z, bent over a spline. They stay upright.
class SplineMesh final : public MeshRenderer {
public:
    void Fields(FieldList& fields) override;
    void Collect(DrawList& list) override;

    /// By default the one on this object.
    Handle<Spline> spline;
    int count = 10;

private:
    struct Recipe {
        MeshRef mesh;
        const Spline* spline = nullptr;
        int splineVersion = 0;
        int count = 0;

        bool operator==(const Recipe&) const = default;
    };

    void Rebuild();

    Recipe m_built;

    /// In the spline's space. There are several, so that those out of view can be left out.
    std::vector<MeshRef> m_stretches;
};

}  // namespace engine
