#include "diy/chart/chart_generator.hpp"

#include <utility>

#include "diy/chart/chart_edits.hpp"

namespace game {
namespace {

using namespace ChartEdits;

constexpr float kFirstRowSeconds = 1.5f;
constexpr float kFirstNoteSeconds = 3.3f;
/// The song's last seconds have no notes, and rather more of them no break in the road.
constexpr float kClosingSeconds = 2;
constexpr float kUnbrokenClosingSeconds = 10;

constexpr float kShortestRoadSeconds = 6;
constexpr float kShortestBreakSeconds = 1;

/// The longest gaps between two onsets that keep the lane, move it one step, move it two, and make a ramp.
/// A longer one makes a jump.
constexpr float kSameLaneSeconds = 0.2f;
constexpr float kOneStepSeconds = 0.5f;
constexpr float kTwoStepsSeconds = 1;
constexpr float kRampSeconds = 2;

constexpr size_t kRowsInHam = 7;

/// The rows at either end of a road keep their time in `Path`, and notes keep theirs in `StartTime`.
void SetType(RingData& row, int type) {
    const int time = RingDataManager::GetStartTime(row);
    row.Type = type;
    row.StartTime = type == RingData::kNote ? time : 0;
    row.Path = type == RingData::kNote ? 0 : time;
}

class ChartGenerator {
public:
    ChartGenerator(const DIYSongData& song, int sampleRate, RandomSource& random)
        : m_song(song),
          m_random(random),
          m_clipLength(static_cast<float>(song.sampleFrames) / static_cast<float>(sampleRate)) {}

    std::vector<RingData> Generate() && {
        const AnalysisData& all = m_song.analyses.front();
        // `m_group` points into the chart, which therefore must not move.
        m_chart.reserve(all.onsets.size());
        for (int frame = 0; frame < m_song.length; ++frame) {
            const float time = TimeOf(frame);
            if (time >= kFirstRowSeconds) {
                if (!all.onsets.contains(frame)) continue;
                AddRow(time);
            }
            m_previousTime = time;
        }
        if (m_chart.size() < 2) return {};

        SetType(m_chart.back(), RingData::kRoadEnd);
        GenerateChangeColor(m_chart);
        GenerateStar(m_chart);
        return std::move(m_chart);
    }

private:
    float TimeOf(int frame) const {
        return static_cast<float>(frame * kFrameSpacing) / static_cast<float>(m_song.sampleFrames) * m_clipLength;
    }

    void AddRow(float time) {
        RingData& row = m_chart.emplace_back();
        row.Type = m_chart.size() == 1 ? RingData::kRoadStart : RingData::kNote;
        row.Path = static_cast<int>(time * 1000);
        row.Sound = "1";
        row.Volumn = 1;
        if (time < kFirstNoteSeconds || time >= m_clipLength - kClosingSeconds) return;

        SetType(row, RingData::kNote);
        if (std::exchange(m_hasNotes, true)) {
            if (TimeOf(m_song.length) > time + kUnbrokenClosingSeconds) BreakOrResumeRoad(row, time);
            FollowGap(row, time - m_previousTime);
            if (m_group.size() == kRowsInHam && IsWithinRoad(row)) ChangeToHam(m_group);
        }
        chaneLineType(row, m_lane, ObstacleType::SoundPoint);
    }

    void BreakOrResumeRoad(RingData& row, float time) {
        if (m_roadEnded && time - m_roadChangeTime >= kShortestBreakSeconds) {
            SetType(row, RingData::kRoadStart);
            m_roadFirstRow = m_chart.size() - 1;
        } else if (!m_roadEnded && time - m_roadChangeTime >= kShortestRoadSeconds) {
            SetType(row, RingData::kRoadEnd);
            GenrateObstacle(std::span(m_chart).subspan(m_roadFirstRow), m_random);
        } else {
            return;
        }
        m_roadEnded = !m_roadEnded;
        m_roadChangeTime = time;
    }

    void FollowGap(RingData& row, float gap) {
        if (gap <= kSameLaneSeconds) return m_group.push_back(&row);

        if (gap <= kTwoStepsSeconds) {
            m_lane = RandomMoveObstacle(gap <= kOneStepSeconds ? 1 : 2, m_lane, m_random);
        } else {
            RingData& lastRow = m_chart[m_chart.size() - 2];
            if (lastRow.Type == RingData::kRoadStart || !IsWithinRoad(row)) return;
            (gap <= kRampSeconds ? ChangeToRamp : ChangeToDepart)(lastRow, row.StartTime);
        }
        m_group.clear();
    }

    bool IsWithinRoad(const RingData& row) const { return !m_roadEnded && row.Type == RingData::kNote; }

    const DIYSongData& m_song;
    RandomSource& m_random;
    const float m_clipLength;

    std::vector<RingData> m_chart;
    float m_previousTime = 0;
    bool m_hasNotes = false;
    ObstaclePos m_lane = ObstaclePos::Middle;
    /// The rows that have come close on each other since the last longer gap.
    std::vector<RingData*> m_group;

    size_t m_roadFirstRow = 0;
    bool m_roadEnded = false;
    /// When the road last started or ended.
    float m_roadChangeTime = kFirstRowSeconds;
};

}  // namespace

std::vector<RingData> GenerateChart(const DIYSongData& song, int sampleRate, RandomSource& random) {
    return ChartGenerator(song, sampleRate, random).Generate();
}

}  // namespace game
