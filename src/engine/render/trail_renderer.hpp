#pragma once

#include <vector>

#include "engine/render/line_renderer.hpp"

namespace engine {

/// A ribbon from the object back along the way it came.
class TrailRenderer final : public RibbonRenderer {
public:
    void Clear() { m_marks.clear(); }

    void Fields(FieldList& fields) override;
    void Collect(DrawList& list) override;

    /// How many seconds of the way it shows.
    float time = 0.5f;
    float minDistance = 0.1f;
    bool emitting = true;

    /// Carries the trail along, in world units a second: for a runner that stands still while the road moves.
    Vec3 drift{};

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void OnDisable() override;
    void LateUpdate(float dt) override;

    /// The oldest first.
    std::vector<Mark> m_marks;
};

}  // namespace engine
