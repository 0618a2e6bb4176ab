#pragma once

#include "gameplay/road/long_road.hpp"

namespace engine {
class Spline;
class SplineMesh;
}  // namespace engine

namespace game {

/// A straight slide, on which nothing can go wrong.
class RoadWaterChannel final : public LongRoad {
public:
    void DynamicShow() override;
    void DynamicHide(bool isStart) override;
    void Fields(FieldList& fields) override;

private:
    void Init() override;

    Handle<SetTexture> setTexture;

    /// Stands at the end box if the next piece lies higher.
    Handle<SceneObject> m_ramp;
};

/// A slide that sways. The rider does not follow the sway, but its items do.
class RoadWaterChannelCurve final : public LongRoad {
public:
    /// The middle of the slide at that moment of the song, without the level's shift.
    Vec3 PointAt(float timeMs) const;

    void Fields(FieldList& fields) override;

private:
    void Init() override;
    void LaySpline(float length);

    Handle<Spline> splineComputer;
    Handle<SplineMesh> splineMesh;

    /// The trim that closes the slide.
    Handle<SceneObject> m_farEnd;
};

/// Narrow lanes side by side. Steering towards the other lane throws the rider across the gap.
class RoadWaterChannelSingle final : public LongRoad {
public:
    /// Puts the rider in the lane of `currentJumpBox`.
    void Revive() override;

    /// Off while the rider crosses, and the gap with them: however fast the flick, a crossing clears it.
    void SetActiveJumpBox(bool active);
    void Fields(FieldList& fields) override;

    /// One for each lane, from the left.
    std::vector<Handle<SceneObject>> waterChannel, JumpBox;

    /// The one that last threw the rider.
    Handle<SceneObject> currentJumpBox;

private:
    void Init() override;

    std::vector<Handle<SetTexture>> setTexture;
};

}  // namespace game
