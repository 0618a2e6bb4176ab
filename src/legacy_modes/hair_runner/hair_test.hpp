#pragma once

#include <vector>

#include "engine/render/bounds.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class HangingChain;
}

namespace game::hair {

/// A plain chain of evenly spaced segments, of which the first `l` are shown, with the box around them.
class HairTest final : public Component {
public:
    /// The spacing of every chain's segments, along x.
    static inline float chuckLength = 0;

    /// Lets the chain's physics lie on the scene's floor.
    void Init(float unused = 0);
    void UpdateHair();
    bool Intersects(const Bounds& other) const { return activeBound.Intersects(other); }

    void Fields(FieldList& fields) override { fields("l", l); }

    int l = 0;

private:
    void OnCreate() override;
    void Update(float dt) override;

    std::vector<Handle<SceneObject>> chuckTransforms;
    Handle<HangingChain> hairPhysics;
    std::vector<Handle<SceneObject>> activeTransform;
    std::vector<Vec3> activePosition;
    Bounds activeBound;
};

}  // namespace game::hair
