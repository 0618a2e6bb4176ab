#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/ring_data.hpp"

namespace game::ball {

/// Lanes per road: left, middle and right.
inline constexpr int kLaneCount = 3;
using LaneSet = std::array<bool, kLaneCount>;

/// Where a road's remaining lanes are centred, in half-lane steps from the left.
enum class RoadCenter { Left = 0, MiddleLeft = 1, Middle = 2, MiddleRight = 3, Right = 4 };

/// One road of the level: a run of blocks between two falls, with the chart rows it was made from.
class IRoad : public Component {
public:
    Handle<IRoad> NextRoad, LastRoad;
    int Number = 0;

    /// In order of position.
    std::vector<Handle<SceneObject>> RoadBlockGos;

    std::shared_ptr<RingData> FirstRoadRingData;
    /// The last row that closes the road, and the last row it holds, which may lie in the air after it.
    std::shared_ptr<RingData> EndRoadRingData;
    std::shared_ptr<RingData> EndRingData;

    /// Degrees of tilt about the forward axis, which the ball takes when it lands.
    float Angle = 0;

    /// Everything placed for this road, markers included.
    std::vector<Handle<SceneObject>> ObstacleList;

    RoadCenter roadCenter = RoadCenter::Middle;
    int RoadCnt = kLaneCount;
};

class NormalRoad final : public IRoad {};

/// A block of road one unit long, with a piece for each lane.
class IRoadBlock : public Component {
public:
    void Fields(FieldList& fields) override;

    std::array<Handle<SceneObject>, kLaneCount> m_blockArr;
};

class NormalRoadBlock final : public IRoadBlock {
public:
    void Fields(FieldList& fields) override;

    /// Hides the pieces of the lanes that are set. Where blocks have no lane lines, mends the lines beside them.
    void Remove(const LaneSet* removeIndexArr);

    void UseNolineMat() { Use(m_noLineMat); }
    void UseOnelineMat() { Use(m_oneLineMat); }
    void UseOnelineInvMat() { Use(m_oneLineInvMat); }

    MaterialRef m_noLineMat, m_oneLineMat, m_oneLineInvMat;

private:
    void Use(const MaterialRef& material);
    void SetLaneMaterial(int lane, const MaterialRef& material);
};

/// The lane pieces of the closing ramp, which follow the lane cuts of the road beneath.
class RampEnd final : public IRoadBlock {
public:
    void Remove(const LaneSet* removeIndexArr);

    bool HasRemoved = false;
};

/// Marks where a road ends.
class RoadEnd final : public Component {
public:
    Handle<IRoad> Road;
};

class RoadSoonEnd final : public Component {
public:
    Handle<IRoad> Road;
};

/// Where the light strip sets off along the road.
class UvMoverStart final : public Component {
public:
    float EndTime = 0;
    float delayTime = 0;
};

/// Something a chart row's action word does to its whole road.
class IActionGen {
public:
    virtual ~IActionGen() = default;
    virtual void Generation() = 0;
};

/// Tilts the road about its forward axis.
class ActionLean final : public IActionGen {
public:
    void Generation() override;

    Handle<SceneObject> RoadGo;
    float Angle = 0;
};

/// The variant whose blocks carry no lane lines of their own.
bool IsNoLineChannel();

}  // namespace game::ball
