#pragma once

#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/core/handle.hpp"
#include "framework/prelude.hpp"

namespace game {

class ObjItem;
class RoadObj;

/// An obstacle (zhangaiwu), a missed disc (yuanpan), a balance bar (dangang), or the gap between two lanes.
enum class EDeadType { Zhangaiwu, Yuanpan, Dangang, waterChannelSingle };
ENUM_NAMES(EDeadType, Zhangaiwu, Yuanpan, Dangang, waterChannelSingle)

/// What killed the player: a road piece or an obstacle.
struct DeadInfo {
    EDeadType DeadType = EDeadType::Zhangaiwu;
    Handle<RoadObj> owner{};
    Handle<ObjItem> ownerObj{};

    /// On a balance bar: "start" for missing it, "play" for tipping over.
    std::string param{};
};

}  // namespace game
