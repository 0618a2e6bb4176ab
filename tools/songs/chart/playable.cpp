/*
 * Checks a chart against the rules for play and gathers a line for each breach. The chart is cut
 * into pieces first, then judged as a whole, piece by piece, at the joints between pieces and by
 * how densely things appear. Whether a finger can follow it is asked last, and only of a chart
 * without other faults. Data that cannot be read ends the inspection with a single message.
 */
#include "songs/chart/playable.hpp"

#include <algorithm>

#include "songs/chart/steering.hpp"
#include "songs/text.hpp"

namespace songs {
namespace {

constexpr int kShortestHopMs = 250;
constexpr int kLongestHopMs = 1000;
constexpr double kHighestRise = 2;
constexpr int kObstacleMarginMs = 300;
constexpr int kRunOutMs = 4000;
constexpr int kStars = 3;
/// Streaming shows no more pieces, nor items, than this, and what is not shown has no trigger.
constexpr size_t kShownPerSecond = 4;

bool IsSideOnly(Item item) {
    return item == Item::DyeMachine || item == Item::Hammer || item == Item::Spinner || item == Item::SludgePipe;
}

bool IsLongChannel(Piece piece) { return piece.front().road == Road::Channel && piece.size() > 1; }

// Serves one run, since the faults pile up in it and are not cleared.
class Inspection {
public:
    std::vector<std::string> Run(const Chart& chart, double audioSeconds) {
        const auto pieces = Pieces(chart);
        // The checks below read the first and last piece and the last row, so there must be one.
        if (pieces.empty()) return {"the chart has no piece"};

        CheckWhole(chart, audioSeconds);
        for (const Piece end : {pieces.front(), pieces.back()}) {
            Require(IsLongChannel(end), end.front(), "the first and the last piece must be plain channels");
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            CheckPiece(pieces[i]);
            if (i > 0) CheckJoint(pieces[i - 1], pieces[i]);
        }
        CheckStreaming(chart);
        // Steering reads cells that the earlier checks vouch for, such as the two ends of a moving
        // disc's range.
        if (m_faults.empty()) CheckSteering(pieces);
        return m_faults;
    }

private:
    // Notes the breach and carries on, so one run reports many. Code after a call cannot count on
    // the rule having held.
    void Require(bool holds, const Row& row, std::string_view complaint) {
        if (!holds) m_faults.push_back(fmt::format("{} ms: {}", row.timeMs, complaint));
    }

    void CheckWhole(const Chart& chart, double audioSeconds) {
        for (size_t i = 1; i < chart.size(); ++i) {
            // Equal times are a breach too.
            Require(chart[i].timeMs > chart[i - 1].timeMs, chart[i], "times must rise");
        }
        const Row& last = chart.back();
        // A last row at 60000 ms needs at least 64 seconds of music.
        Require(audioSeconds * 1000 >= last.timeMs + kRunOutMs, last, "the music ends before the run-out does");
        Require(std::ranges::count(chart, true, &Row::star) == kStars, last, "a chart has exactly three stars");
        // A revive resets the run's counters, so these two make sure that a finished run ends with some.
        Require(last.star && std::ranges::any_of(last.lanes, IsPickUp), last,
                "the last row needs a star and a pick-up");
    }

    void CheckPiece(Piece piece) {
        const Row& first = piece.front();
        Require(first.road >= Road::Channel && first.road <= Road::LinkedLanes, first, "an unknown road kind");
        // A channel may have any number of rows. For the other kinds the two sides must agree: a
        // disc with two rows fails, and so does a curve with one.
        Require(IsDisc(first.road) == (piece.size() == 1) || first.road == Road::Channel, first,
                "a disc has one row, and a long piece several");
        // The range is parsed for moving discs only, so other roads may hold anything in that
        // cell.
        Require(first.road != Road::MovingDisc || Numbers(first.moveScope).size() == 2, first,
                "a moving disc needs its range");
        for (const Row& row : piece) {
            Require(row.road == first.road && row.high == first.high, row, "a piece has one kind and one height");
            CheckItems(row, piece);
        }
    }

    void CheckItems(const Row& row, Piece piece) {
        // Includes the lanes that a moving board sweeps, so a board is held to the same rules as a
        // standing obstacle.
        const Lanes met = row.Encounters();
        const auto [left, middle, right] = met;
        for (const Item item : met) {
            Require(item == Item::None || IsPickUp(item) || IsObstacle(item), row, "an unknown item");
        }
        Require(!IsSideOnly(middle), row, "a side item stands in the middle");
        Require(!HasTwoLanes(row.road) || middle == Item::None, row, "an item lies between two lanes");
        if (row.road == Road::Bar || row.road == Road::Curve) {
            Require(left == Item::None && right == Item::None, row, "bars and curves carry items in the middle only");
        }
        if (std::ranges::any_of(met, IsObstacle)) {
            // The distance in time to the nearer end. In a piece from 1000 to 3000 ms, an obstacle
            // at 2800 has 200 ms and fails. The first and last rows have none, so they can carry
            // no obstacle, nor can a disc.
            const int margin = std::min(row.timeMs - piece.front().timeMs, piece.back().timeMs - row.timeMs);
            Require(margin >= kObstacleMarginMs, row, "an obstacle is too near the end of its piece");
            Require(!std::ranges::all_of(met, IsObstacle), row, "no lane is free");
        }
    }

    void CheckJoint(Piece before, Piece after) {
        const Row& from = before.back();
        const Row& to = after.front();
        const double rise = to.high - from.high;
        if (IsLinked(from.road) || IsLinked(to.road)) {
            // Looks at the neighbour of the linked piece. If both are linked, the earlier one is
            // tested and fails, as it is no channel. There is no hop here, so the hop rules are
            // skipped.
            Require(IsLongChannel(IsLinked(to.road) ? before : after) && rise == 0, to,
                    "a linked piece lies between plain channels of its own height");
            return;
        }
        const int hopMs = to.timeMs - from.timeMs;
        Require(hopMs >= kShortestHopMs && hopMs <= kLongestHopMs, from, fmt::format("a hop of {} ms", hopMs));
        // Only the way up is limited; a drop of any depth passes.
        Require(rise <= kHighestRise, from, fmt::format("a rise of {}", rise));
        // A rising hop adds to the speed of one under way, and the rider may be crossing between the lanes.
        Require(from.road != Road::Lanes || rise <= 0, from, "the hop off two lanes must not rise");
    }

    void CheckStreaming(const Chart& chart) {
        std::vector<const Row*> pieces, items;
        for (const Row& row : chart) {
            if (row.edge == Edge::Start || row.edge == Edge::Single) pieces.push_back(&row);
            // A row goes in once for each of its items, so a row with three counts three times.
            items.insert(items.end(), row.ItemCount(), &row);
        }
        CheckRate(pieces, "more than four pieces in a second");
        CheckRate(items, "more than four items in a second");
    }

    void CheckRate(const std::vector<const Row*>& shown, std::string_view complaint) {
        for (size_t i = kShownPerSecond; i < shown.size(); ++i) {
            // Compares each entry with the fourth before it. Times of 0, 200, 400, 600 and 900 ms
            // put five within a second and fail; with the last at 1000 they pass.
            Require(shown[i]->timeMs - shown[i - kShownPerSecond]->timeMs >= 1000, *shown[i], complaint);
        }
    }

    void CheckSteering(const std::vector<Piece>& pieces) {
        for (const Row* row : RowsOutOfReach(pieces)) Require(false, *row, "no finger gets there in time");
    }

    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> FindFaults(const Chart& chart, double audioSeconds) {
    // Faults gathered before a throw are lost with the inspection, and only the message of the
    // exception is returned.
    try {
        return Inspection().Run(chart, audioSeconds);
    } catch (const std::exception& malformed) {
        return {malformed.what()};
    }
}

}  // namespace songs
