#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// A flat floor for hanging chains: the plane through its object, facing the object's up. Chains stay on the up side.
class ChainPlane final : public Component {
public:
    /// How far a point of a chain is kept above it.
    float margin = 0.02f;

    void Fields(FieldList& fields) override { fields("margin", margin); }

    /// The point moved onto the up side, if it lay below.
    Vec3 PushOut(Vec3 point) const;
};

/// Lets a chain of objects hang and swing: the root and its first child, that child's first child, and so on. Each
/// point is moved by Verlet steps under gravity, drawn back towards where the animation puts it, held at the length of
/// its link and kept above the planes; the links are then turned to point at the simulated points. A link scaled to
/// nothing has no length, and only follows its parent.
class HangingChain final : public Component {
public:
    /// The first object of the chain, which stays where its parent puts it. This object, when not given.
    Handle<SceneObject> root;

    /// The share of the way back to the animated pose taken in each step, 0..1.
    float elasticity = 0.1f;

    /// The share of the speed lost in each step, 0..1.
    float damping = 0.1f;
    Vec3 gravity{0, -9.81f, 0};
    std::vector<Handle<ChainPlane>> planes;

    void Fields(FieldList& fields) override;

    /// Lists the chain again from `root`, and puts every point where the animation has it.
    void Rebuild();
    void SetRoot(SceneObject& object);
    void AddPlane(ChainPlane& plane);

    /// The simulated points, the root's first.
    const std::vector<Vec3>& Points() const { return m_points; }

private:
    struct Link {
        Handle<SceneObject> object;
        Quat restRotation;
        Vec3 previous{};
    };

    void OnCreate() override { Rebuild(); }
    void OnEnable() override { Settle(); }
    void LateUpdate(float dt) override;

    /// Puts the links in their animated pose.
    void Relax();
    void Settle();
    bool Valid() const;

    std::vector<Link> m_links;
    std::vector<Vec3> m_points;
};

}  // namespace engine
