/*
 * Moves an object along a curve by the clock: StartMove sets the end time, and Update places the
 * object from the time left, then runs `action`. Subclasses supply the control points, which are
 * read afresh each frame.
 */
#include "gameplay/player/bezier.hpp"

#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"

namespace game {

REGISTER_COMPONENT(Bezier);
REGISTER_COMPONENT(BezierPos);

Vec3 BezierFlight::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    // At t = 0.5 the three points weigh 0.25, 0.5 and 0.25.
    return rest * rest * p0 + 2 * t * rest * p1 + t * t * p2;
}

void BezierFlight::Fields(FieldList& fields) {
    fields("timeLength", timeLength)("nodeIndex", nodeIndex)("lineRenderer", lineRenderer);
}

void BezierFlight::StartMove() { timeEnd = Time::Now() + timeLength; }

void BezierFlight::DrawCurve() {
    constexpr int kSegments = 50;
    lineRenderer->points.clear();
    for (int i = 1; i <= kSegments; ++i) lineRenderer->points.push_back(PointAt(static_cast<float>(i) / kSegments, 0));
}

void BezierFlight::Update(float) {
    if (timeEnd <= 0) return;
    const auto secondsLeft = static_cast<float>(timeEnd - Time::Now());
    if (secondsLeft < 0) {
        // Cleared before the callback, so that `action` can call StartMove again without its new
        // end time being wiped.
        timeEnd = 0;
        return action();
    }
    // With a length of 1 and 0.25 seconds left, t is 0.75.
    Object().SetPosition(PointAt(1 - InverseLerp(0, timeLength, secondsLeft), nodeIndex));
}

Vec3 BezierFlight::PointAt(float t, int firstNode) const {
    return CalculateCubicBezierPoint(t, ControlPoint(firstNode), ControlPoint(firstNode + 1),
                                     ControlPoint(firstNode + 2));
}

Vec3 Bezier::ControlPoint(int index) const {
    // An empty entry stands for this object's own current position; an index past the list throws.
    const SceneObject* point = controlPoints.at(index);
    return (point ? *point : Object()).Position();
}

}  // namespace game
