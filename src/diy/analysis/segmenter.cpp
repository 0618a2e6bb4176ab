/*
 * Follows the slope of the envelope and records a change once a large enough slope has ended. A
 * slope opens at a steep threshold and closes at a gentler one, so that slight wavering doesn't
 * break it up. Both tests compare with the previous frame's slope, which is why the frames must
 * come in order.
 */
#include "diy/analysis/segmenter.hpp"

#include <cmath>

namespace game {
namespace {

constexpr float kRiseSlope = 0.05f;
constexpr float kFallSlope = -0.08f;
constexpr float kLevelSlope = 0.04f;

/// A slope's size is its length, with a frame counting this much against a unit of magnitude.
constexpr float kFrameWeight = 0.1f;
constexpr float kLeastRise = 12;
constexpr float kLeastFall = 15;
/// For a slope that turns straight into the opposite one.
constexpr float kLeastSwing = 22;

}  // namespace

void Segmenter::DetectChanges(const AnalysisData& analysis, int frame) {
    if (frame < 0) return;
    // Reads one frame ahead, so the envelope must already reach `frame + 1`. A NaN slope fails
    // every comparison below, and so neither opens nor closes anything.
    const float slope = analysis.magnitudeAvg[frame + 1] - analysis.magnitudeAvg[frame];

    if (!m_increaseStart && slope >= kRiseSlope && m_lastSlope < kRiseSlope) m_increaseStart = frame;
    if (!m_decreaseStart && slope <= kFallSlope && m_lastSlope > kFallSlope) m_decreaseStart = frame;

    if (m_increaseStart && slope < kLevelSlope && m_lastSlope > kLevelSlope) {
        CloseSlope(analysis, *m_increaseStart, frame, 1, slope > -kLevelSlope ? kLeastRise : kLeastSwing);
        m_increaseStart.reset();
    }
    if (m_decreaseStart && slope > -kLevelSlope && m_lastSlope < -kLevelSlope) {
        CloseSlope(analysis, *m_decreaseStart, frame, -1, slope < kLevelSlope ? kLeastFall : kLeastSwing);
        m_decreaseStart.reset();
    }
    m_lastSlope = slope;
}

void Segmenter::CloseSlope(const AnalysisData& analysis, int start, int end, float direction, float leastSize) {
    const auto& envelope = analysis.magnitudeAvg;
    const float width = kFrameWeight * static_cast<float>(end - start);
    const float height = envelope[end] - envelope[start];
    // 100 frames and a height of 7 give sqrt(100 + 49), about 12.2: just enough for a rise. The
    // negated test also drops a NaN size.
    if (!(std::sqrt(width * width + height * height) > leastSize)) return;

    const auto& smooth = analysis.magnitudeSmooth;
    const auto steepness = [&](int frame) { return direction * (smooth[frame + 1] - smooth[frame]); };
    // The change is dated to the steepest step of the smoothed magnitude, the earliest on a tie.
    int steepest = start;
    for (int frame = start + 1; frame < end; ++frame) {
        if (steepness(frame) > steepness(steepest)) steepest = frame;
    }
    m_changes[steepest] = direction * envelope[end];
}

}  // namespace game
