#pragma once

#include <map>
#include <optional>

#include "diy/analysis/analysis_data.hpp"
#include "diy/analysis/frame_map.hpp"

namespace game {

/// Finds where a song gets louder or quieter for good, from the slopes of its envelope.
class Segmenter {
public:
    /// The envelope is settled this many frames behind the analysis.
    static constexpr int kLag = 350;

    Segmenter() = default;

    /// Holds changes that were found earlier.
    explicit Segmenter(std::map<int, float> stored) : m_changes(std::move(stored)) {}

    /// Call it for every frame, in order. A negative one is ignored.
    void DetectChanges(const AnalysisData& analysis, int frame);

    /// The level that each change leads to, negated for a fall.
    const std::map<int, float>& Changes() const { return m_changes; }
    bool IsChange(int frame) const { return m_changes.contains(frame); }
    std::optional<int> NextChangeIndex(int frame) const { return NextFrameIn(m_changes, frame); }
    std::optional<int> PrevChangeIndex(int frame) const { return PreviousFrameIn(m_changes, frame); }
    std::optional<float> NextChange(int frame) const { return ValueAt(m_changes, NextChangeIndex(frame)); }
    std::optional<float> PrevChange(int frame) const { return ValueAt(m_changes, PrevChangeIndex(frame)); }

private:
    /// `direction` is 1 for a rise and -1 for a fall.
    void CloseSlope(const AnalysisData& analysis, int start, int end, float direction, float leastSize);

    float m_lastSlope = 0;
    std::optional<int> m_increaseStart;
    std::optional<int> m_decreaseStart;
    std::map<int, float> m_changes;
};

}  // namespace game
