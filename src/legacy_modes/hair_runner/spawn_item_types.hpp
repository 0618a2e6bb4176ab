#pragma once

#include "engine/core/enum_names.hpp"
#include "framework/prelude.hpp"

namespace game::hair {

/// The codes of a chart's lanes and stairs. Each name is also the template under "Item/".
enum class EItemType {
    None = 0,
    Hair = 1101,
    Gear = 1201,
    Gear_Half = 1202,
    Gear_Full = 1203,
    RightSkySaw = 1204,
    LeftSkySaw = 1205,
    VerticalSkySaw = 1206,
    LargeSwing = 1301,
    Magnet = 1401,
    DoubleHair = 1402,
    StartStair = 1501,
    UpStair = 1502,
    Stair = 1503,
    DownStair = 1504,
    FinishStair = 1505,
    Hole = 1601,
    SingleTrackScissorOrientationRight = 1800,
    SingleTrackScissor = 1801,
    DoubleTrackScissor = 1802,
    ThreeTrackScissor = 1803,
    FiveTrackScissor = 1805,
    Road = 1806,
    Road_Test01 = 1807,
    Road_Finish = 1808,
    StraightHair_break = 1809,
    HairEffect = 1810,
    Cube = 1811,
    yidongkuai = 1812,
    Scissors = 1813,
};

ENUM_NAMES(EItemType, None, Hair, Gear, Gear_Half, Gear_Full, RightSkySaw, LeftSkySaw, VerticalSkySaw, LargeSwing,
           Magnet, DoubleHair, StartStair, UpStair, Stair, DownStair, FinishStair, Hole,
           SingleTrackScissorOrientationRight, SingleTrackScissor, DoubleTrackScissor, ThreeTrackScissor,
           FiveTrackScissor, Road, Road_Test01, Road_Finish, StraightHair_break, HairEffect, Cube, yidongkuai, Scissors)

/// A stage that slides across the road: how many lanes it covers, from which, and when.
struct MoveStage {
    int Width = 0;
    int Index = 0;
    float StartTime = 0;
};

}  // namespace game::hair
