#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// A smooth curve through points. Along evenly spaced points its progress is even too.
class Spline final : public Component {
public:
    int PointCount() const { return static_cast<int>(m_points.size()); }

    /// In world space.
    Vec3 Point(int index) const { return Object().TransformPoint(m_points.at(index)); }
    void SetPoint(int index, Vec3 world);

    /// `progress` runs from 0 at the first point to 1 at the last.
    Vec3 PositionAt(float progress) const { return Object().TransformPoint(LocalPositionAt(progress)); }
    Vec3 LocalPositionAt(float progress) const;

    /// Rises whenever a point changes.
    int Version() const { return m_version; }

    void Fields(FieldList& fields) override { fields("points", m_points); }

private:
    std::vector<Vec3> m_points;
    int m_version = 0;
};

}  // namespace engine
