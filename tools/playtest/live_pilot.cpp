/*
 * Plans a line for the live runner by working backwards through the rows of the next two seconds.
 * `StopsAhead` turns rows into stops, each with a cost for every place across the road, which
 * `AddItem` and `AddFooting` build up. `BestPlace` adds to each stop the cheapest way of going on
 * to the next, so that the first stop's costs speak for the whole line. `WantedDrag` turns the
 * chosen place into a drag, and plans anew at each call.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "framework/tables/qv_note_data.hpp"
#include "gameplay/effects/loop_move.hpp"
#include "gameplay/items/obstacles.hpp"
#include "gameplay/player/player_manager.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/road/discs.hpp"
#include "gameplay/road/road_dangang.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/water_channels.hpp"
#include "playtest/pilot.hpp"

namespace playtest {
namespace {

using namespace game;

constexpr float kLookAheadSeconds = 2;
constexpr float kLaneCrossingSeconds = 0.7f;

/// How long after its note a row still matters.
constexpr float kTouchSeconds = 0.02f;
constexpr float kPassingSeconds = 0.16f;

/// How close the pilot likes to pass what it collects, and how far from what it avoids.
constexpr float kCollectDistance = 0.6f;
constexpr float kAvoidDistance = 0.85f;
constexpr float kFootingDistance = 0.45f;

// The scale sets the priorities: one death outweighs items up to a total `ItemNum` of 1000, and
// crossing the whole road costs 0.2, which mostly decides between places that are otherwise equal.
constexpr float kDeathCost = 1e4f;
constexpr float kCostOfWorth = 10;
constexpr float kCostOfTravel = 0.1f;

/// The road's width, in places a tenth apart.
constexpr int kPlaces = 21;
using Costs = std::array<float, kPlaces>;
// Places 0 to 20 cover x from -1 to 1: place 10 is the middle and place 13 is 0.3.
constexpr float XOf(int place) { return static_cast<float>(place - kPlaces / 2) / (kPlaces / 2); }

/// A row at which it matters where the rider is.
struct Stop {
    // Both times are in seconds from now, and `arrive` is negative for a row already behind the
    // rider.
    float arrive = 0;
    float leave = 0;
    Costs costs{};
    // The water channels under the stop, or null on other ground. Equal pointers mean that two
    // stops share a piece.
    const RoadObj* lanes = nullptr;

    void Add(auto costAt) {
        for (int place = 0; place < kPlaces; ++place) costs[place] += costAt(XOf(place));
    }
};

/// The piece that the rider is on at that row. A linked piece borrows the rows at either end from its neighbours.
const RoadObj* Ground(const QVNoteData& row) {
    const RoadObj* piece = PieceOf(row);
    const RoadObj* before = piece ? piece->preRoad.Get() : nullptr;
    // Compares addresses, so `row` has to be the road's own object and not a copy.
    return before && before->roadTableData->IsLink && before->LastNoteData() == &row ? before : piece;
}

/// Where it is safe to come down on the piece; nothing if that is anywhere.
std::vector<float> Footing(const RoadObj& piece) {
    std::vector<float> places;
    if (const auto* array = dynamic_cast<const RoadDiscArray*>(&piece)) {
        for (const SceneObject* disc : array->modelList) {
            if (disc->Require("Active").ActiveInHierarchy()) places.push_back(disc->Position().x);
        }
    } else if (dynamic_cast<const RoadWaterChannelSingle*>(&piece)) {
        places = {-1, 1};
    } else if (dynamic_cast<const RoadPad*>(&piece) || dynamic_cast<const RoadDangang*>(&piece)) {
        // Clamped because no place lies beyond -1 or 1.
        places = {Clamp(piece.Object().Position().x, -1.0f, 1.0f)};
    }
    return places;
}

void AddFooting(Stop& stop, const std::vector<float>& places) {
    // Places are 0.1 apart, so in the channels only the places at -1 and 1 themselves pass.
    const float tolerance = stop.lanes ? 0.05f : kFootingDistance;
    stop.Add([&](float x) {
        float miss = std::numeric_limits<float>::max();
        for (const float place : places) miss = std::min(miss, std::abs(x - place));
        // A wider miss costs more, 15000 at 0.5 and 20000 at 1, so the pilot still heads for
        // footing that it cannot reach. Within the tolerance the small cost draws it to the
        // middle. `places` must not be empty, which `StopAt` sees to.
        return miss > tolerance ? kDeathCost * (1 + miss) : miss * 2;
    });
}

void AddItem(Stop& stop, const ObjItem& item) {
    // A sweeping item counts as being anywhere along its sweep, not just where it is now.
    float left = item.Object().Position().x, right = left;
    if (const auto* sweep = item.Object().Get<LoopMove>()) {
        left = static_cast<float>(item.OffsetX) + std::min(sweep->dis1, sweep->dis2);
        right = static_cast<float>(item.OffsetX) + std::max(sweep->dis1, sweep->dis2);
    }
    const bool kills = dynamic_cast<const ObjDangban*>(&item);
    // The sign tells the two kinds apart below: a positive cost is to be avoided, and any other is
    // a gain, -30 for an `ItemNum` of 3.
    const float cost = kills ? kDeathCost : -kCostOfWorth * static_cast<float>(item.itemData->ItemNum);
    if (cost > 0) stop.leave = stop.arrive + kPassingSeconds;
    stop.Add([&](float x) {
        // The distance to the nearest point of the range: for a sweep from -0.5 to 0.5, an x of
        // 0.8 is 0.3 away.
        const float distance = std::abs(x - Clamp(x, left, right));
        if (cost > 0) return distance < kAvoidDistance ? cost : 0;
        return distance < kCollectDistance ? cost + distance : 0;
    });
}

std::optional<Stop> StopAt(const QVNoteData& row, float secondsAway) {
    Stop stop{.arrive = secondsAway, .leave = secondsAway + kTouchSeconds};
    // A row matters for its `StartEnd` mark or an active item; footing alone does not make it a
    // stop.
    bool matters = !row.StartEnd.empty();
    for (const SceneObject* object : {row.objLine1, row.objLine2, row.objLine3, row.objTSLine}) {
        if (!object || !object->ActiveSelf()) continue;
        AddItem(stop, object->Require<ObjItem>());
        matters = true;
    }
    if (const RoadObj* ground = Ground(row)) {
        stop.lanes = dynamic_cast<const RoadWaterChannelSingle*>(ground);
        if (const auto places = Footing(*ground); !places.empty()) AddFooting(stop, places);
    }
    // Of two rows passed 0.1 seconds ago, one with a deadly item still counts, as it lasts 0.16
    // seconds, but one with a collectable is over after 0.02.
    return matters && stop.leave > 0 ? std::optional(stop) : std::nullopt;
}

std::vector<Stop> StopsAhead(float z, float speed) {
    std::vector<Stop> stops;
    for (const auto& row : QV::RoadManager::Instance().RingDatas) {
        const float secondsAway = (QV::RoadManager::DistanceAt(row->StartTime) - z) / speed;
        // Relies on the rows being in order of time. The next check is the loosest limit, and
        // `StopAt` then applies the row's own.
        if (secondsAway > kLookAheadSeconds) break;
        if (secondsAway < -kPassingSeconds) continue;
        if (const auto stop = StopAt(*row, secondsAway)) stops.push_back(*stop);
    }
    return stops;
}

/// Surfs the live runner: it looks two seconds ahead, and heads for the start of the best line that it can follow.
class LivePilot final : public Pilot {
    std::optional<float> WantedDrag() override {
        const QV::Player* player = QV::PlayerManager::Instance().CurrentPlayer;
        if (!player) return std::nullopt;
        const PlayerMove& mover = *player->playerMove;
        // On such a piece the drag only answers the tilt, and no line is planned.
        if (mover.dangangRoadObj) return mover.Tilt() / mover.DG_DragRotation;

        // Set before `BestPlace`, which measures its reach with it.
        m_unitsPerSecond = kFingerSpeed * mover.DragSensitive;
        const Vec3 position = player->Object().Position();
        return (BestPlace(StopsAhead(position.z, mover.Speed), position.x) - position.x) / mover.DragSensitive;
    }

    // Takes the stops by value, because it adds the later costs into them. The empty case has to
    // leave first, as `size() - 1` would wrap round.
    float BestPlace(std::vector<Stop> stops, float x) const {
        if (stops.empty()) return x;
        for (size_t i = stops.size() - 1; i > 0; --i) {
            Stop& earlier = stops[i - 1];
            const float seconds = stops[i].arrive - earlier.leave;
            const bool inLanes = earlier.lanes && earlier.lanes == stops[i].lanes;
            // Counts on four fifths of the finger's speed, to leave some slack: half a second at 2
            // units per second gives 0.8, not 1. Between two stops in the same channels less than
            // 0.7 seconds apart, no crossing is planned.
            const float reach = inLanes && seconds < kLaneCrossingSeconds ? 0 : seconds * m_unitsPerSecond * 0.8f;
            earlier.Add([&](float from) { return Cheapest(stops[i], from, reach).second; });
        }
        // The first stop is measured from the rider's real position, and here the place is wanted
        // rather than its cost.
        return Cheapest(stops[0], x, stops[0].arrive * m_unitsPerSecond).first;
    }

    /// The best place of the stop within reach, and what it costs to go on from there.
    static std::pair<float, float> Cheapest(const Stop& stop, float from, float reach) {
        std::pair best{from, std::numeric_limits<float>::max()};
        for (int place = 0; place < kPlaces; ++place) {
            const float distance = std::abs(XOf(place) - from);
            const float cost = stop.costs[place] + distance * kCostOfTravel;
            // The minimum of 0.11 is just over the spacing of places, so that staying put or
            // moving one place over remains possible even with a reach of zero or less.
            if (distance <= std::max(reach, 0.11f) && cost < best.second) best = {XOf(place), cost};
        }
        return best;
    }

    float m_unitsPerSecond = 0;
};

const bool kRegistered = RegisterAgent<LivePilot>();

}  // namespace
}  // namespace playtest
