/*
 * Judges whether a chart can be steered. Rows that ask something of the rider become demands: the
 * places that will do, and how long to stay there. `RowsOutOfReach` walks these in order of time
 * and carries along the places where a perfect rider could be. The test for an idle rider is
 * separate and takes each row by itself.
 */
#include "songs/chart/steering.hpp"

#include <algorithm>
#include <cmath>

namespace songs {
namespace {

constexpr double kReactionMs = 120;
constexpr double kMsPerUnit = 125;  // One screen width a second.
constexpr double kLaneCrossingMs = 900;
constexpr double kObstaclePassingMs = 140;
constexpr double kBarReleaseMs = 100;
constexpr double kCurveSway = 0.6;
constexpr double kPairX = 0.8;
constexpr double kDiscReach = 0.8;
constexpr double kArrayDiscReach = 0.65;

/// Where the rider has to be at one moment.
struct Demand {
    const Row* row = nullptr;
    std::vector<double> places;
    double wander = 0;  ///< How far the target may be from its place.
    double holdMs = 0;  ///< How long the rider has to stay.
    bool inLanes = false;
};

// Gives the centre of each disc that can be landed on. "1,1" is a pair, 0.8 to either side of
// `move`; otherwise "1,0,1" gives discs one unit to the left and right of it.
std::vector<double> DiscPlaces(const Row& row) {
    if (row.road != Road::DiscArray) return {row.move};
    if (row.extra == "1,1") return {row.move - kPairX, row.move + kPairX};
    std::vector<double> places;
    const auto solid = Numbers(row.extra);
    for (size_t disc = 0; disc < solid.size(); ++disc) {
        if (solid[disc] == 1) places.push_back(row.move + LaneX(disc));
    }
    return places;
}

/// `road` differs from the row's own where a linked piece borrows the row from its neighbour.
std::vector<double> Footing(const Row& row, Road road) {
    if (IsDisc(road)) return DiscPlaces(row);
    if (HasTwoLanes(road)) return {-1, 1};
    if (road == Road::Bar) return {0};
    // Channels and curves can be ridden anywhere, so five sample places stand for their width.
    return {-1, -0.5, 0, 0.5, 1};
}

Demand DemandOf(const Row& row, Road road) {
    Demand demand{.row = &row, .places = Footing(row, road), .inLanes = HasTwoLanes(road)};
    const Lanes met = row.Encounters();
    const bool hasPickUp = std::ranges::any_of(met, IsPickUp);
    // Drops places beyond the outer lanes, near an obstacle, or away from every pick-up in a row
    // that has one. An obstacle on the left at -1 rules out -1 and -0.5 but leaves 0, which is
    // exactly 1 away. A pick-up in the middle leaves only 0, as 0.5 is not near enough. There may
    // be no place left.
    std::erase_if(demand.places, [&](double x) {
        bool collects = false;
        for (size_t lane = 0; lane < met.size(); ++lane) {
            const double distance = std::abs(x - LaneX(lane));
            if (IsObstacle(met[lane]) && distance < 1) return true;
            collects |= IsPickUp(met[lane]) && distance < 0.5;
        }
        return std::abs(x) > 1 || (hasPickUp && !collects);
    });

    if (std::ranges::any_of(met, IsObstacle)) demand.holdMs = kObstaclePassingMs;
    if (road == Road::Bar) demand.holdMs = kBarReleaseMs;
    if (road == Road::Curve && hasPickUp) demand.wander = kCurveSway / 2;
    // Half the width of the range: "-1,1" gives 1. Both numbers must be there.
    if (road == Road::MovingDisc) demand.wander = (Numbers(row.moveScope)[1] - Numbers(row.moveScope)[0]) / 2;
    return demand;
}

std::vector<Demand> Demands(const std::vector<Piece>& pieces) {
    std::vector<Demand> demands;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (const Row& row : pieces[i]) {
            Road road = row.road;
            // The rows that touch a linked piece take on its road, so a channel that leads into a
            // bar must be left at 0, not just anywhere.
            if (row.edge == Edge::Start && i > 0 && IsLinked(pieces[i - 1][0].road)) road = pieces[i - 1][0].road;
            if (row.edge == Edge::End && i + 1 < pieces.size() && IsLinked(pieces[i + 1][0].road)) {
                road = pieces[i + 1][0].road;
            }
            const bool rideAnywhere = (road == Road::Channel || road == Road::Curve) && row.ItemCount() == 0;
            if (!rideAnywhere) demands.push_back(DemandOf(row, road));
        }
    }
    return demands;
}

// From -1 to 1 takes 120 + 2 * 125 = 370 ms, but 900 ms when it means crossing between two lanes.
// Leaving the last row of a piece counts as an ordinary move. Staying in place costs nothing
// unless a target wanders.
double TravelMs(double fromX, const Demand& from, double toX, const Demand& to) {
    if (from.row && from.row->road == Road::Curve && to.row->road == Road::Curve) return 0;
    const double distance = std::abs(toX - fromX) + from.wander + to.wander;
    if (distance == 0) return 0;
    const bool crosses = from.inLanes && to.inLanes && from.row->edge != Edge::End;
    return crosses ? kLaneCrossingMs : kReactionMs + distance * kMsPerUnit;
}

}  // namespace

std::vector<const Row*> RowsOutOfReach(const std::vector<Piece>& pieces) {
    std::vector<const Row*> missed;
    // The rider starts in the middle with no row behind him, which is why `TravelMs` tests
    // `from.row`.
    Demand previous{.places = {0}};
    double freeMs = 0;
    for (Demand demand : Demands(pieces)) {
        const double availableMs = std::max(0.0, demand.row->timeMs - freeMs);
        auto reachable = demand.places;
        // A place stays if at least one earlier place leads to it in time. Only those that stay
        // are carried on, so a later row cannot be reached by way of an impossible move.
        std::erase_if(reachable, [&](double to) {
            return std::ranges::none_of(
                previous.places, [&](double from) { return TravelMs(from, previous, to, demand) <= availableMs; });
        });
        if (reachable.empty()) missed.push_back(demand.row);
        // After a miss all the row's places count as reached, so that one bad row does not condemn
        // those behind it.
        if (!reachable.empty()) demand.places = reachable;
        freeMs = demand.row->timeMs + demand.holdMs;
        if (!demand.places.empty()) previous = demand;
    }
    return missed;
}

// An idle rider stays at x = 0, so only the middle lane matters. Two-lane roads have no footing
// there. A moving disc may happen to be under him and is not held against him.
bool KillsAnIdleRider(const Chart& chart) {
    return std::ranges::any_of(chart, [](const Row& row) {
        if (row.road != Road::Disc && row.road != Road::DiscArray) {
            return Kills(row.lanes[1]) || HasTwoLanes(row.road);
        }
        const double reach = row.road == Road::Disc ? kDiscReach : kArrayDiscReach;
        return std::ranges::none_of(DiscPlaces(row), [&](double x) { return std::abs(x) <= reach; });
    });
}

}  // namespace songs
