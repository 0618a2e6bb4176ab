#include "diy/chart/live_level.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "framework/global_func.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/obstacle_type.hpp"
#include "framework/tables/table_parser.hpp"

namespace game {
namespace {

/// The analysis finds an onset this much after the sound on average, at 44.1 kHz; at other rates its frames, and the
/// delay with them, are longer or shorter.
constexpr double kOnsetDelayMs = 21;
constexpr double kAnalysedRate = 44100;

constexpr int kChannel = 1;
constexpr int kDisc = 2;
constexpr int kHeart = 1001;
constexpr int kDiamond = 1002;
constexpr int kBarrier = 2001;

/// What the level's pieces, its streaming and its mover allow.
constexpr int kShortestHopMs = 250;
constexpr int kLongestHopMs = 1000;
constexpr int kObstacleMarginMs = 300;
constexpr int kRunOutMs = 4000;
constexpr size_t kShownPerSecond = 4;

/// A finger takes this long to react, this long for each unit across, and must keep clear of a barrier this long.
constexpr double kReactionMs = 120;
constexpr double kMsPerUnit = 125;
constexpr int kObstaclePassingMs = 140;

/// Discs bridge a silence up to this long; a longer one gets a plain channel, reached and left by hops of this length.
constexpr int kLongestDiscBridgeMs = 3000;
constexpr int kBridgeHopMs = 600;

/// The level's last heart comes so long after the last note, and no later note is kept.
constexpr int kClosingHopMs = 500;
constexpr int kClosingRoomMs = 2500;

/// The level opens on a channel at least this long, so that its first piece is never a disc.
constexpr int kOpeningMs = 1000;

constexpr double kChannelHigh = 1;
constexpr double kDiscClimb = 0.5;
constexpr double kHighestDisc = 3;

constexpr std::array<double, 5> kDiscPlaces{-1, -0.5, 0, 0.5, 1};
constexpr float kStarShares[] = {0.3f, 0.6f};

struct Scenery {
    const char* scene;
    int roadColor;
};
constexpr Scenery kSceneries[] = {{"lagoon", 1}, {"sunset", 2}, {"night_city", 3}, {"candy", 4}};

/// A perfect run of any song scores this.
constexpr int kLoveMax = 500;

double LaneX(int lane) { return lane - 1.0; }

/// One onset of the imported chart, as the level sees it.
struct Moment {
    int timeMs = 0;
    std::optional<int> lane;
    std::optional<int> block;
    bool speedUp = false;
    bool onRoad = false;
    /// The road breaks between this onset and the next.
    bool breaksAfter = false;
};

struct LevelRow {
    int timeMs = 0;
    int type = kChannel;
    std::string_view startEnd;
    double high = kChannelHigh;
    double move = 0;
    std::array<int, 3> lines{};
    bool star = false;

    bool HasPickUp() const {
        return std::ranges::any_of(lines, [](int item) { return item > 0 && item < 2000; });
    }
};

bool IsNote(int code) {
    using enum ObstacleType;
    return code == Code(SoundPoint) || code == Code(Ramp) || code == Code(Depart) || code == Code(ObsStar);
}

std::vector<Moment> MomentsOf(std::span<const RingData> chart, int delayMs) {
    std::vector<Moment> moments;
    bool onRoad = false;
    for (const RingData& row : chart) {
        if (row.Type == RingData::kRoadStart) onRoad = true;
        Moment moment{.timeMs = RingDataManager::GetStartTime(row) - delayMs, .onRoad = onRoad};
        if (row.Type == RingData::kRoadEnd) onRoad = false;
        if (!moments.empty() && moment.timeMs <= moments.back().timeMs) continue;

        const std::array lanes{row.Line1, row.Line2, row.Line3};
        for (int lane = 0; lane < 3; ++lane) {
            const int code = lanes[lane];
            if (IsNote(code) && !moment.lane) moment.lane = lane;
            if (code == Code(ObstacleType::ObsBlock)) moment.block = lane;
            moment.breaksAfter |= code == Code(ObstacleType::Ramp) || code == Code(ObstacleType::Depart);
        }
        moment.speedUp = std::ranges::all_of(lanes, [](int code) { return code == Code(ObstacleType::SpeedUp); });
        moments.push_back(moment);
    }
    return moments;
}

/// Lays the pieces down one onset at a time, keeping track of where the rider has to be.
class LevelBuilder {
public:
    /// `audioSeconds` is as the file states it. A damaged file ends sooner, but never before its last onset.
    LevelBuilder(double audioSeconds, int lastOnsetMs)
        : m_latestMs(std::min(static_cast<int>(audioSeconds * 1000), lastOnsetMs) - kRunOutMs - kClosingRoomMs) {}

    std::optional<std::vector<LevelRow>> Build(std::span<const Moment> moments) && {
        if (m_latestMs <= kOpeningMs) return std::nullopt;
        OpenChannel(0);
        AddRow(kOpeningMs);
        for (const Moment& moment : moments) {
            if (moment.timeMs > m_latestMs) break;
            if (moment.timeMs > 0) Take(moment);
        }
        Close();

        std::vector<LevelRow> rows;
        for (std::vector<LevelRow>& piece : m_pieces) rows.insert(rows.end(), piece.begin(), piece.end());
        if (!PlaceStars(rows)) return std::nullopt;
        return rows;
    }

private:
    void Take(const Moment& moment) {
        if (m_onChannel) {
            if (moment.onRoad && moment.timeMs - LastTimeMs() >= kShortestHopMs) {
                AddToChannel(moment);
                if (moment.breaksAfter) CloseChannel();
                return;
            }
            if (moment.onRoad) return;
            CloseChannel();
        }
        if (moment.timeMs - LastTimeMs() < kShortestHopMs) return;
        Bridge(moment.timeMs);
        if (moment.onRoad && !moment.breaksAfter) {
            OpenChannel(moment.timeMs);
            PlaceItems(m_pieces.back().back(), moment);
        } else {
            AddDisc(moment.timeMs, moment.lane);
        }
    }

    /// Ends the level on a channel whose last row has a heart and a star.
    void Close() {
        int timeMs = LastTimeMs() + kClosingHopMs;
        if (!m_onChannel) {
            OpenChannel(timeMs);
            timeMs += kClosingHopMs;
        }
        while (!ItemFits(timeMs, 1)) timeMs += kShortestHopMs;
        LevelRow& last = AddRow(timeMs);
        const int lane = NearestLane(m_x);
        last.lines[lane] = kHeart;
        m_x = LaneX(lane);
        CloseChannel();
    }

    void OpenChannel(int timeMs) {
        m_pieces.push_back({{.timeMs = timeMs, .type = kChannel, .startEnd = "start"}});
        m_onChannel = true;
        m_discHigh = kChannelHigh;
    }

    LevelRow& AddRow(int timeMs) { return m_pieces.back().emplace_back(LevelRow{.timeMs = timeMs, .type = kChannel}); }

    void AddToChannel(const Moment& moment) { PlaceItems(AddRow(moment.timeMs), moment); }

    /// A heart in the note's lane, or the nearest one that the rider can reach, and the block beside it.
    void PlaceItems(LevelRow& row, const Moment& moment) {
        if (!moment.lane && !moment.speedUp) return;
        const int wanted = moment.speedUp ? 1 : *moment.lane;
        const auto lane = ReachableLane(wanted, row.timeMs);
        if (!lane || !ItemFits(row.timeMs, 1)) return;
        row.lines[*lane] = moment.speedUp ? kDiamond : kHeart;
        CountItem(row.timeMs);
        m_x = LaneX(*lane);
        m_freeMs = row.timeMs;

        const int start = m_pieces.back().front().timeMs;
        if (moment.block && *moment.block != *lane && row.timeMs - start >= kObstacleMarginMs &&
            ItemFits(row.timeMs, 1)) {
            row.lines[*moment.block] = kBarrier;
            CountItem(row.timeMs);
            m_freeMs = row.timeMs + kObstaclePassingMs;
        }
    }

    /// A channel of a single row is a disc, and no barrier stands near a channel's end.
    void CloseChannel() {
        m_onChannel = false;
        std::vector<LevelRow>& channel = m_pieces.back();
        if (channel.size() == 1) {
            LevelRow& row = channel.front();
            std::ranges::replace(row.lines, kBarrier, 0);
            const auto lane = std::ranges::find_if(row.lines, [](int item) { return item != 0; });
            row.move = lane == row.lines.end() ? m_x : LaneX(static_cast<int>(lane - row.lines.begin()));
            m_x = row.move;
            row.type = kDisc;
            row.startEnd = "single";
            return;
        }
        for (LevelRow& row : channel) {
            if (channel.back().timeMs - row.timeMs < kObstacleMarginMs) std::ranges::replace(row.lines, kBarrier, 0);
        }
        channel.back().startEnd = "end";
    }

    void AddDisc(int timeMs, std::optional<int> lane) {
        const double wanted = lane ? LaneX(*lane) : m_x;
        std::array<double, kDiscPlaces.size()> places = kDiscPlaces;
        std::ranges::stable_sort(places, {}, [wanted](double x) { return std::abs(x - wanted); });
        const double x = *std::ranges::find_if(places, [&](double place) { return Reaches(place, timeMs); });

        m_discHigh = std::min(m_discHigh + kDiscClimb, kHighestDisc);
        LevelRow disc{.timeMs = timeMs, .type = kDisc, .startEnd = "single", .high = m_discHigh, .move = x};
        if (lane && std::fmod(x, 1.0) == 0 && ItemFits(timeMs, 1)) {
            disc.lines[static_cast<int>(x) + 1] = kHeart;
            CountItem(timeMs);
        }
        m_pieces.push_back({disc});
        m_x = x;
        m_freeMs = timeMs;
    }

    /// Hops last no longer than a second, so a longer gap needs pieces to land on.
    void Bridge(int untilMs) {
        const int fromMs = LastTimeMs();
        const int gapMs = untilMs - fromMs;
        if (gapMs <= kLongestHopMs) return;
        if (gapMs > kLongestDiscBridgeMs) {
            OpenChannel(fromMs + kBridgeHopMs);
            AddRow(untilMs - kBridgeHopMs);
            return CloseChannel();
        }
        const int hops = (gapMs + kLongestHopMs - 1) / kLongestHopMs;
        for (int hop = 1; hop < hops; ++hop) AddDisc(fromMs + gapMs * hop / hops, std::nullopt);
    }

    bool Reaches(double x, int timeMs) const {
        const double distance = std::abs(x - m_x);
        return distance == 0 || kReactionMs + distance * kMsPerUnit <= timeMs - m_freeMs;
    }

    std::optional<int> ReachableLane(int wanted, int timeMs) const {
        std::array lanes{0, 1, 2};
        std::ranges::stable_sort(lanes, {}, [&](int lane) { return std::pair(std::abs(lane - wanted), lane); });
        for (const int lane : lanes) {
            if (Reaches(LaneX(lane), timeMs)) return lane;
        }
        return std::nullopt;
    }

    static int NearestLane(double x) { return static_cast<int>(std::lround(x)) + 1; }

    /// The level's streaming shows no more than four items in a second.
    bool ItemFits(int timeMs, size_t count) const {
        if (m_itemTimes.size() + count <= kShownPerSecond) return true;
        return timeMs - m_itemTimes[m_itemTimes.size() + count - 1 - kShownPerSecond] >= 1000;
    }

    void CountItem(int timeMs) {
        m_itemTimes.push_back(timeMs);
        if (m_itemTimes.size() > kShownPerSecond) m_itemTimes.pop_front();
    }

    int LastTimeMs() const { return m_pieces.back().back().timeMs; }

    /// Two near 30% and 60% of the pick-ups, and the last row.
    static bool PlaceStars(std::vector<LevelRow>& rows) {
        std::vector<LevelRow*> candidates;
        for (LevelRow& row : rows) {
            if (row.HasPickUp() && &row != &rows.back()) candidates.push_back(&row);
        }
        if (candidates.size() < std::size(kStarShares)) return false;
        rows.back().star = true;
        for (const float share : kStarShares) {
            size_t index = static_cast<size_t>(static_cast<float>(candidates.size()) * share);
            while (candidates[index]->star) ++index;
            candidates[index]->star = true;
        }
        return true;
    }

    const int m_latestMs;
    std::vector<std::vector<LevelRow>> m_pieces;
    bool m_onChannel = false;
    double m_discHigh = kChannelHigh;

    /// Where the rider has to be, and from when it is free to move from there.
    double m_x = 0;
    int m_freeMs = 0;
    std::deque<int> m_itemTimes;
};

std::string FormatLevel(std::span<const LevelRow> rows) {
    std::string text =
        "Milliseconds\tRoad\tEdge\tHeight\tDisc's x\tSlide\tLeft\tMiddle\tRight\tDiscs or board\tStar\tSound\n"
        "StartTime\tType\tStartEnd\tHigh\tMove\tMoveScope\tLine1\tLine2\tLine3\tTSLine\tStar\tSound\n";
    for (const LevelRow& row : rows) {
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t\t{}\t{}\t{}\t\t{}\t{}\n", row.timeMs, row.type, row.startEnd,
                            row.high, row.move, row.lines[0], row.lines[1], row.lines[2], row.star ? 1 : 0,
                            row.HasPickUp() ? "heart" : "");
    }
    return text;
}

}  // namespace

std::optional<std::string> LiveLevelOf(std::span<const RingData> chart, ImportedAudio audio) {
    const double rate = audio.sampleRate > 0 ? audio.sampleRate : kAnalysedRate;
    const int delayMs = static_cast<int>(std::lround(kOnsetDelayMs * kAnalysedRate / rate));
    const std::vector<Moment> moments = MomentsOf(chart, delayMs);
    if (moments.empty()) return std::nullopt;
    auto rows = LevelBuilder(audio.seconds, moments.back().timeMs).Build(moments);
    return rows ? std::optional(FormatLevel(*rows)) : std::nullopt;
}

std::optional<std::string> LiveLevelOf(SongData& song, const std::string& chartText, ImportedAudio audio) {
    std::vector<RingData> chart;
    try {
        for (const auto& row : TableParser::ParseValue<RingData>(chartText)) {
            if (row) chart.push_back(*row);
        }
    } catch (const FormatError&) {
        // The parser has logged the cell; a damaged chart in the player's folder makes no level.
        return std::nullopt;
    }
    auto level = LiveLevelOf(chart, audio);
    if (!level) return std::nullopt;

    const Scenery& scenery = kSceneries[static_cast<uint32_t>(song.SongId) % std::size(kSceneries)];
    if (song.Scene.empty()) song.Scene = scenery.scene;
    if (song.RoadColor == 0) song.RoadColor = scenery.roadColor;
    if (song.LoveMax == 0) song.LoveMax = kLoveMax;
    return level;
}

}  // namespace game
