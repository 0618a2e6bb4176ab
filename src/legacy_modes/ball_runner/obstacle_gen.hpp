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

/// A kind with a fixed height above its lane, in hundredths: clang 14 takes no float as a template argument.
template <ObstacleType Kind, int HeightCm>
class FixedHeightGen final : public IObstacleGen {
public:
    explicit FixedHeightGen(Vec3 pos = {}) : IObstacleGen(Kind, pos) {}
    float GetObsHight() const override { return HeightCm / 100.0f; }
};

using SoundPointGen = FixedHeightGen<ObstacleType::SoundPoint, 100>;
using SoundPoint2Gen = FixedHeightGen<ObstacleType::SoundPoint2, 100>;
using RampwayGen = FixedHeightGen<ObstacleType::Ramp, 50>;
using ObsBlockGen = FixedHeightGen<ObstacleType::ObsBlock, 90>;
using ObsBlock2Gen = FixedHeightGen<ObstacleType::ObsBlock2, 100>;
using ObsBlock3Gen = FixedHeightGen<ObstacleType::ObsBlock3, 100>;
using ObsStarGen = FixedHeightGen<ObstacleType::ObsStar, 85>;
using AcceleratewayGen = FixedHeightGen<ObstacleType::SpeedUp, 51>;
using DepartGen = FixedHeightGen<ObstacleType::Depart, 100>;
using DepartFrontGen = FixedHeightGen<ObstacleType::DepartFront, 100>;
using DepartEndGen = FixedHeightGen<ObstacleType::DepartEnd, 100>;
using HamAGen = FixedHeightGen<ObstacleType::HamA, 20>;
using HamBGen = FixedHeightGen<ObstacleType::HamB, 20>;
using ObsMoveGen = FixedHeightGen<ObstacleType::ObsMove, 100>;
using TurntableGen = FixedHeightGen<ObstacleType::Turntable, 470>;
using RampFullGen = FixedHeightGen<ObstacleType::RampFull, 1>;
using RampFullStartGen = FixedHeightGen<ObstacleType::RampFullStart, 1>;
using TutorialArrowGen = FixedHeightGen<ObstacleType::TutorialArrow, 205>;
using ChangeColorGen = FixedHeightGen<ObstacleType::ChangeColor, 100>;
using ChangeColorShowGen = FixedHeightGen<ObstacleType::ChangeColorShow, 100>;
using UvMoverStartGen = FixedHeightGen<ObstacleType::uvMoverStart, 100>;
using CurvedStartGen = FixedHeightGen<ObstacleType::CurvedStart, 100>;
using MissPointGen = FixedHeightGen<ObstacleType::MissPoint, 100>;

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
