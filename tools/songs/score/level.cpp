/*
 * Builds the rows of a level from the road and item signs of a score, and checks them against its
 * music. Moments gathers both kinds of sign by time, LayOutLevel walks them in order and carries
 * the current road and height from row to row, and two passes over the whole chart then mark the
 * ends of linked pieces and the stars. FindLevelFaults performs the same score and looks for a
 * note at each row. Rows and notes are matched as whole milliseconds, so both must go through
 * Score::Seconds and the same rounding.
 */
#include "songs/score/level.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "songs/chart/playable.hpp"
#include "songs/score/performance.hpp"
#include "songs/text.hpp"

namespace songs {
namespace {

constexpr double kHeightPerDigit = 0.5;

const std::map<std::string, Road> kOpeners{
    {"[", Road::Channel}, {"(", Road::Curve}, {"{", Road::Lanes}, {"=", Road::Bar}, {"Y", Road::LinkedLanes}};
const std::set<std::string> kClosers{"]", ")", "}"};
const std::map<std::string, double> kDiscPlaces{{"L", -1}, {"l", -0.5}, {"M", 0}, {"r", 0.5}, {"R", 1}};
const std::map<std::string, std::string> kArrays{{"o..", "1,0,0"}, {".o.", "0,1,0"}, {"..o", "0,0,1"}, {"oo.", "1,1,0"},
                                                 {".oo", "0,1,1"}, {"o.o", "1,0,1"}, {"ooo", "1,1,1"}, {"oo", "1,1"}};
/// A letter alone is a heart; so is a disc that stands in a lane, and an array's only solid disc.
const std::map<std::string, std::string> kHearts{{"L", "h.."},   {"M", ".h."},   {"R", "..h"},
                                                 {"o..", "h.."}, {".o.", ".h."}, {"..o", "..h"}};
const std::map<char, Item> kItems{{'.', Item::None},       {'h', Item::Heart},  {'d', Item::Diamond},
                                  {'c', Item::Outfit},     {'w', Item::Hair},   {'b', Item::Board},
                                  {'y', Item::DyeMachine}, {'m', Item::Magnet}, {'o', Item::Hoop},
                                  {'X', Item::Barrier},    {'H', Item::Hammer}, {'S', Item::Spinner},
                                  {'P', Item::SludgePipe}, {'W', Item::Weed},   {'Z', Item::MovingBoard}};
/// In order of precedence. Outfit pick-ups bring their own sound.
const std::vector<std::pair<Item, std::string>> kSounds{{Item::Magnet, "MagnetBooster"}, {Item::Hoop, "hoop"},
                                                        {Item::Diamond, "gem"},          {Item::Heart, "heart"},
                                                        {Item::Weed, "squelch"},         {Item::SludgePipe, "squelch"}};

struct Moment {
    std::string road;
    std::string items;
};

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

// Signs at the same millisecond share an entry, so a road sign and an item sign on one tick become
// one row. The map also keeps the rows in order of time, which the search in PlaceStars relies on.
std::map<int, Moment> Moments(const Score& score) {
    std::map<int, Moment> moments;
    for (const Section& section : score.sections) {
        const auto at = [&](const Step& step) -> Moment& {
            return moments[Milliseconds(score.Seconds(section.startTick + step.tick))];
        };
        for (const Step& step : ReadSteps(section.road, section.bars)) at(step).road = step.sign;
        for (const Step& step : ReadSteps(section.items, section.bars)) at(step).items = step.sign;
    }
    return moments;
}

void PlaceItems(Row& row, std::string picture) {
    // Only a single letter is shorthand here: "L" becomes "h..", while "o.." among the items stays
    // a hoop in the first lane.
    if (kHearts.contains(picture) && picture.size() == 1) picture = kHearts.at(picture);
    if (picture.size() != row.lanes.size()) Fail("{} ms: '{}' is not a picture of three lanes", row.timeMs, picture);
    for (size_t lane = 0; lane < picture.size(); ++lane) row.lanes[lane] = Lookup(kItems, picture[lane], "item");

    // "bump" gives way to the first entry of kSounds that is found in a lane, so "hd." sounds as
    // "gem". This comes before the moving boards are taken out below, so Kills is asked about them
    // too.
    if (std::ranges::any_of(row.lanes, Kills)) row.sound = "bump";
    const auto sound =
        std::ranges::find_if(kSounds, [&](auto& each) { return std::ranges::count(row.lanes, each.first); });
    if (sound != kSounds.end()) row.sound = sound->second;

    if (picture.find('Z') == picture.npos) return;
    // The first and last lane with a board, counted from 1: "ZZ." gives 1 and 2, ".Z." gives 2 and
    // 2. The lanes are emptied afterwards, so the board stands in `extra` alone.
    row.extra = fmt::format("2003,{},{}", picture.find('Z') + 1, picture.rfind('Z') + 1);
    std::ranges::replace(row.lanes, Item::MovingBoard, Item::None);
}

void MakeSingle(Row& row, const std::string& sign) {
    row.edge = Edge::Single;
    if (sign == "_") {
        row.road = Road::Channel;
    } else if (sign == "~") {
        row.road = Road::MovingDisc;
        row.moveScope = "-1,1";
    } else if (kArrays.contains(sign)) {
        row.road = Road::DiscArray;
        row.extra = kArrays.at(sign);
    } else {
        // Must stay the last case, as its lookup is also what rejects an unknown sign.
        row.road = Road::Disc;
        row.move = Lookup(kDiscPlaces, sign, "road sign");
    }
    if (kHearts.contains(sign)) PlaceItems(row, kHearts.at(sign));
}

/// A linked piece has no signs of its own for its ends: its first and last items are its first and last rows.
void CloseLinkedPieces(Chart& chart) {
    // The first and last rows of the chart are passed over, since each lacks a neighbour to
    // compare with.
    for (size_t i = 1; i + 1 < chart.size(); ++i) {
        if (!IsLinked(chart[i].road)) continue;
        if (chart[i - 1].road != chart[i].road) chart[i].edge = Edge::Start;
        if (chart[i + 1].road != chart[i].road) chart[i].edge = Edge::End;
    }
}

void PlaceStars(Chart& chart) {
    constexpr int kStars = 3;
    for (int star = 1; star <= kStars && !chart.empty(); ++star) {
        // The first row at or after each third of the last row's time: with a last row at 90000
        // ms, the marks are 30000, 60000 and 90000. No mark lies beyond the last row, so the
        // search always finds one.
        std::ranges::lower_bound(chart, chart.back().timeMs * star / kStars, {}, &Row::timeMs)->star = true;
    }
}

// Names the last bar that begins at or before the time, so a row on a bar line belongs to the new
// bar, and a time after the end to the last bar.
std::string Whereabouts(const Score& score, int timeMs) {
    std::string place;
    for (const Section& section : score.sections) {
        for (int bar = 0; bar < section.bars; ++bar) {
            if (Milliseconds(score.Seconds(section.startTick + bar * kTicksPerBar)) > timeMs) return place;
            place = fmt::format("{}, bar {}, ", section.name, bar + 1);
        }
    }
    return place;
}

}  // namespace

Chart LayOutLevel(const Score& score) {
    Chart chart;
    Road road = Road::Channel;
    double high = 0;
    for (auto [timeMs, moment] : Moments(score)) {
        std::string& sign = moment.road;
        // A digit at the end sets the height from this row on, until another digit: "L3" is a disc
        // at 1.5. A digit alone leaves an empty sign, and the row only changes height.
        if (!sign.empty() && std::isdigit(sign.back())) {
            high = (sign.back() - '0') * kHeightPerDigit;
            sign.pop_back();
        }
        Row row{.timeMs = timeMs, .road = road, .high = high};
        if (kOpeners.contains(sign)) {
            road = kOpeners.at(sign);
            // A linked road begins with the next row: the row of its opener still has the old road
            // and ends it. Any other opener is itself the first row of its piece.
            row.edge = IsLinked(road) ? Edge::End : Edge::Start;
            if (!IsLinked(road)) row.road = road;
        } else if (kClosers.contains(sign)) {
            row.edge = Edge::End;
        } else if (!sign.empty()) {
            MakeSingle(row, sign);
        }
        if (!moment.items.empty()) PlaceItems(row, moment.items);
        chart.push_back(row);
    }
    CloseLinkedPieces(chart);
    PlaceStars(chart);
    return chart;
}

std::vector<std::string> FindLevelFaults(const Score& score, const Chart& chart) {
    std::set<int> onsets;
    for (const auto& [name, track] : Perform(score)) {
        for (const Note& note : track.notes) onsets.insert(Milliseconds(note.start));
    }
    auto faults = FindFaults(chart, score.Duration());
    for (const Row& row : chart) {
        if (!onsets.contains(row.timeMs)) faults.push_back(fmt::format("{} ms: no note begins here", row.timeMs));
    }
    // The time is read back from the front of each line, so a fault has to begin with its
    // milliseconds; without a number it counts as 0 and is placed in the first bar.
    for (auto& fault : faults) fault.insert(0, Whereabouts(score, std::atoi(fault.c_str())));
    return faults;
}

}  // namespace songs
