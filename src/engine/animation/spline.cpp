/*
 * Evaluates a smooth curve through points kept in the object's local space, with an equal share of
 * the progress for each span.
 */
#include "engine/animation/spline.hpp"

#include <algorithm>

#include "engine/animation/hermite.hpp"

namespace engine {

REGISTER_COMPONENT(Spline);

void Spline::SetPoint(int index, Vec3 world) {
    m_points.at(index) = Object().InverseTransformPoint(world);
    ++m_version;
}

Vec3 Spline::LocalPositionAt(float progress) const {
    const int last = PointCount() - 1;
    if (last < 1) return last < 0 ? Vec3{} : m_points[0];

    // The slope between both neighbours, one-sided at the ends: values 0, 1, 4 give slopes 1, 2,
    // 3.
    const auto slope = [&](int index) {
        const int before = std::max(index - 1, 0);
        const int after = std::min(index + 1, last);
        return (m_points[after] - m_points[before]) / static_cast<float>(after - before);
    };
    const float along = Clamp01(progress) * last;
    // Progress 1 stays in the last span, at its far end.
    const int index = std::clamp(static_cast<int>(along), 0, last - 1);
    return Hermite(m_points[index], slope(index), m_points[index + 1], slope(index + 1), along - index);
}

}  // namespace engine
