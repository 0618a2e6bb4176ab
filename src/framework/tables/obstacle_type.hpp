#pragma once

#include "engine/core/enum_names.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The codes in the lanes of a `RingData` row. Each name is also that of the template that the ball runner places.
enum class ObstacleType {
    Null = 0,
    SoundPoint = 1101,
    Ramp = 1201,
    ObsBlock = 1301,
    ObsStar = 1401,
    SpeedUp = 1501,
    SpeedUpNo = 1502,
    Depart = 1601,
    HamA = 1701,
    HamB = 1702,
    ObsMove = 1801,
    RoadEnd = 2000,
    DepartFront = 2001,
    ChangeColor = 2002,
    RoadFall = 2003,
    MissPoint = 2004,
    RoadSoonEnd = 2005,
    DepartEnd = 2006,
    TutorialArrow = 2007,
    Turntable = 2008,
    RampFull = 2009,
    RampFullStart = 2010,
    CurvedStart = 2011,
    uvMoverStart = 2012,
    SoundPoint2 = 2101,
    ChangeColorShow = 2102,
    ObsBlock2 = 2201,
    ObsBlock3 = 3301,
    RoadLineRemove = 9999,
    MAX = 10000,
};

ENUM_NAMES(ObstacleType, Null, SoundPoint, Ramp, ObsBlock, ObsStar, SpeedUp, SpeedUpNo, Depart, HamA, HamB, ObsMove,
           RoadEnd, DepartFront, ChangeColor, RoadFall, MissPoint, RoadSoonEnd, DepartEnd, TutorialArrow, Turntable,
           RampFull, RampFullStart, CurvedStart, uvMoverStart, SoundPoint2, ChangeColorShow, ObsBlock2, ObsBlock3,
           RoadLineRemove, MAX)

/// The number that a chart holds for it.
constexpr int Code(ObstacleType type) { return static_cast<int>(type); }

}  // namespace game
