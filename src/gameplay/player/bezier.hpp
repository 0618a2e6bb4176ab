#pragma once

#include <vector>

#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class LineRenderer;
}

namespace game {

/// Carries its object along a quadratic curve, through three control points from `nodeIndex` on.
class BezierFlight : public Component {
public:
    /// A quadratic one, whatever the name says.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

    void StartMove();

    /// Lays `lineRenderer` along the curve of the first three points.
    void DrawCurve();

    void Fields(FieldList& fields) override;

    /// Seconds.
    float timeLength = 1;

    /// When the flight ends; 0 while there is none.
    double timeEnd = 0;

    /// Runs once, in the frame after the end.
    Callback<> action;
    int nodeIndex = 0;
    Handle<LineRenderer> lineRenderer;

private:
    void Update(float dt) override;

    virtual Vec3 ControlPoint(int index) const = 0;
    Vec3 PointAt(float t, int firstNode) const;
};

/// A flight by way of objects, which may move meanwhile. It sets off on its first frame.
class Bezier final : public BezierFlight {
public:
    void Fields(FieldList& fields) override { BezierFlight::Fields(fields("controlPoints", controlPoints)); }

    std::vector<Handle<SceneObject>> controlPoints;

private:
    void OnFirstFrame() override { StartMove(); }
    Vec3 ControlPoint(int index) const override;
};

/// A flight by way of fixed points. It waits for `StartMove`.
class BezierPos final : public BezierFlight {
public:
    void Fields(FieldList& fields) override { BezierFlight::Fields(fields("controlPoints", controlPoints)); }

    std::vector<Vec3> controlPoints;

private:
    Vec3 ControlPoint(int index) const override { return controlPoints.at(index); }
};

}  // namespace game
