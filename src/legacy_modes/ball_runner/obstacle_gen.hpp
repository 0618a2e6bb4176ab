#pragma once

#include <vector>

#include "engine/scene/template.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/obstacle_type.hpp"

namespace game::ball {

/// Places one kind of thing from "InMap/", by its code's name, at a road-local spot raised by the kind's height.
class IObstacleGen {
public:
    explicit IObstacleGen(ObstacleType type, Vec3 pos = {}) : m_obstacleType(type), m_pos(pos) {}
    virtual ~IObstacleGen() = default;

    virtual float GetObsHight() const { return 1.0f; }

    /// The object placed, which is also added to `obsList`, or null when the kind has no template.
    virtual SceneObject* Generate(SceneObject& parent, std::vector<Handle<SceneObject>>& obsList);

    void SetPos(Vec3 pos) { m_pos = pos; }

    ObstacleType Type() const { return m_obstacleType; }

protected:
    const ObstacleType m_obstacleType;
    Vec3 m_pos;
    Template m_template;
    Handle<SceneObject> m_go;
};

/// A kind with a fixed height above its lane.
template <ObstacleType Kind, float Height>
class FixedHeightGen final : public IObstacleGen {
public:
    explicit FixedHeightGen(Vec3 pos = {}) : IObstacleGen(Kind, pos) {}
    float GetObsHight() const override { return Height; }
};

using SoundPointGen = FixedHeightGen<ObstacleType::SoundPoint, 1.0f>;
using SoundPoint2Gen = FixedHeightGen<ObstacleType::SoundPoint2, 1.0f>;
using RampwayGen = FixedHeightGen<ObstacleType::Ramp, 0.5f>;
using ObsBlockGen = FixedHeightGen<ObstacleType::ObsBlock, 0.9f>;
using ObsBlock2Gen = FixedHeightGen<ObstacleType::ObsBlock2, 1.0f>;
using ObsBlock3Gen = FixedHeightGen<ObstacleType::ObsBlock3, 1.0f>;
using ObsStarGen = FixedHeightGen<ObstacleType::ObsStar, 0.85f>;
using AcceleratewayGen = FixedHeightGen<ObstacleType::SpeedUp, 0.51f>;
using DepartGen = FixedHeightGen<ObstacleType::Depart, 1.0f>;
using DepartFrontGen = FixedHeightGen<ObstacleType::DepartFront, 1.0f>;
using DepartEndGen = FixedHeightGen<ObstacleType::DepartEnd, 1.0f>;
using HamAGen = FixedHeightGen<ObstacleType::HamA, 0.2f>;
using HamBGen = FixedHeightGen<ObstacleType::HamB, 0.2f>;
using ObsMoveGen = FixedHeightGen<ObstacleType::ObsMove, 1.0f>;
using TurntableGen = FixedHeightGen<ObstacleType::Turntable, 4.7f>;
using RampFullGen = FixedHeightGen<ObstacleType::RampFull, 0.01f>;
using RampFullStartGen = FixedHeightGen<ObstacleType::RampFullStart, 0.01f>;
using TutorialArrowGen = FixedHeightGen<ObstacleType::TutorialArrow, 2.05f>;
using ChangeColorGen = FixedHeightGen<ObstacleType::ChangeColor, 1.0f>;
using ChangeColorShowGen = FixedHeightGen<ObstacleType::ChangeColorShow, 1.0f>;
using UvMoverStartGen = FixedHeightGen<ObstacleType::uvMoverStart, 1.0f>;
using CurvedStartGen = FixedHeightGen<ObstacleType::CurvedStart, 1.0f>;
using MissPointGen = FixedHeightGen<ObstacleType::MissPoint, 1.0f>;

/// The trigger under a road, sized to the road's blocks.
class RoadFallGen final : public IObstacleGen {
public:
    explicit RoadFallGen(Vec3 pos = {}) : IObstacleGen(ObstacleType::RoadFall, pos) {}
    float GetObsHight() const override { return -2.9f; }

    /// Spans `length` units, beginning `offset` units behind the object.
    void ChangeCollider(float length, int offset);
};

/// The markers at a road's end, at a height of their own.
template <ObstacleType Kind>
class MarkerGen final : public IObstacleGen {
public:
    explicit MarkerGen(Vec3 pos) : IObstacleGen(Kind, pos) {}
    float GetObsHight() const override { return m_height; }
    void SetHeight(float height) { m_height = height; }

private:
    float m_height = 0;
};

using RoadEndGen = MarkerGen<ObstacleType::RoadEnd>;
using RoadSoonEndGen = MarkerGen<ObstacleType::RoadSoonEnd>;

}  // namespace game::ball
