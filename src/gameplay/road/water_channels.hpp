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
    void Fields(FieldList& fields) override;

private:
    void Init() override;

    Handle<SetTexture> setTexture;
    Handle<SceneObject> Water;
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
};

/// Narrow lanes side by side. Steering towards the other lane throws the rider across the gap.
class RoadWaterChannelSingle final : public LongRoad {
public:
    /// Puts the rider in the lane of `currentJumpBox`.
    void Revive() override;
    void SetActiveJumpBox(bool active);
    void Fields(FieldList& fields) override;

    /// One for each lane, from the left.
    std::vector<Handle<SceneObject>> waterChannel, JumpBox;

    /// The one that last threw the rider.
    Handle<SceneObject> currentJumpBox;

private:
    void Init() override;

    std::vector<Handle<SetTexture>> setTexture;
    std::vector<Handle<SceneObject>> Water, MyEndBox;
};

}  // namespace game
