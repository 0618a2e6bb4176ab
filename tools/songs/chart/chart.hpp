#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace songs {

/// The rows of the road table.
enum class Road { Channel = 1, Disc, MovingDisc, DiscArray, Bar, Curve, Lanes, LinkedLanes };

/// The rows of the item table.
enum class Item {
    None = 0,
    Heart = 1001,
    Diamond,
    Outfit,
    Hair,
    Board,
    DyeMachine,
    Magnet,
    Hoop,
    Barrier = 2001,
    Hammer,
    MovingBoard,
    Spinner,
    SludgePipe,
    Weed,
};

enum class Edge { Inside, Start, End, Single };

constexpr bool IsPickUp(Item item) { return item >= Item::Heart && item <= Item::Hoop; }
constexpr bool IsObstacle(Item item) { return item >= Item::Barrier && item <= Item::Weed; }
constexpr bool Kills(Item item) { return item >= Item::Barrier && item <= Item::Spinner; }
constexpr bool IsLinked(Road road) { return road == Road::Bar || road == Road::LinkedLanes; }
constexpr bool HasTwoLanes(Road road) { return road == Road::Lanes || road == Road::LinkedLanes; }
constexpr bool IsDisc(Road road) { return road >= Road::Disc && road <= Road::DiscArray; }

/// Left, middle and right.
using Lanes = std::array<Item, 3>;
constexpr double LaneX(size_t lane) { return static_cast<double>(lane) - 1; }

struct Row {
    int timeMs = 0;
    Road road = Road::Channel;
    Edge edge = Edge::Inside;
    double high = 0;
    double move = 0;
    std::string moveScope;
    Lanes lanes{};
    std::string extra;  ///< The TSLine cell: an array's solid discs, or a moving board.
    bool star = false;
    std::string sound;

    bool HasMovingBoard() const { return extra.starts_with("2003,"); }
    int ItemCount() const;

    /// What a rider may meet in each lane: `lanes`, and a moving board in every lane that it sweeps.
    Lanes Encounters() const;
};

using Chart = std::vector<Row>;
using Piece = std::span<const Row>;

/// The numbers of a cell such as "-1,1".
std::vector<double> Numbers(std::string_view cell);

/// Throws where a piece is not opened or not closed.
std::vector<Piece> Pieces(const Chart& chart);

std::string FormatChart(const Chart& chart);

/// Reads a chart whose columns stand in any order. Throws on a cell that is no number.
Chart ParseChart(std::string_view text);

}  // namespace songs
