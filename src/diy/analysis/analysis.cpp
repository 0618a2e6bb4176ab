/*
 * Finds the onsets in one band's magnitudes and traces a line through the middle of the smoothed
 * curve. `Analyze` expects the frames one by one in ascending order, and its steps work at fixed
 * distances behind the current frame, so that the later values they compare with are already
 * there. Flux comes first, then the onsets picked from it, then their ranks and the envelope.
 */
#include "diy/analysis/analysis.hpp"

#include <algorithm>
#include <cmath>

#include "diy/analysis/diy_util.hpp"

namespace game {
namespace {

// `Threshold` looks six frames past the one it judges, so at 20 behind it reads flux up to 14
// behind. `kFluxLag` must therefore not exceed 14.
constexpr int kOnsetLag = 20;
constexpr int kSettledLag = 100;
constexpr int kSmoothingWindow = 10;

constexpr float kThresholdMultiplier = 1.9f;
constexpr int kThresholdWindowSize = 6;
constexpr float kLowestThreshold = 3;
constexpr float kHighestThreshold = 70;

constexpr int kHighestRank = 5;
/// An onset with no other this near, in frames, stands out however weak it is.
constexpr int kRankIsolation = 25;

}  // namespace

// The arrays are sized once, so the magnitudes must be complete by now.
Analysis::Analysis(AnalysisData& data) : m_data(data), m_totalFrames(static_cast<int>(data.magnitude.size())) {
    for (auto* values : {&data.flux, &data.magnitudeSmooth, &data.magnitudeAvg}) values->assign(m_totalFrames, 0);
    data.onsets.clear();
}

void Analysis::Analyze(int frame) {
    // Peaks and troughs need a frame on either side.
    if (m_totalFrames < 3) return;
    const auto behind = [frame](int lag, int earliest = 0) { return std::max(frame - lag, earliest); };
    const auto& magnitude = m_data.magnitude;

    if (frame == m_totalFrames - 1) m_peaks.newer = m_troughs.newer = frame;
    m_data.magnitudeSmooth[frame] = magnitude[frame];

    const int fluxFrame = behind(kFluxLag);
    Smooth(fluxFrame);
    m_data.flux[fluxFrame] = magnitude[fluxFrame] - magnitude[std::max(fluxFrame - 1, 0)];

    Smooth(behind(kOnsetLag));
    PickPeak(behind(kOnsetLag));

    Smooth(behind(kOnsetLag + kSmoothingWindow));
    Rank(behind(kSettledLag));
    // With lags of 40, 50 and so on up to 90, a frame is smoothed six more times before the
    // envelope reads it at 100.
    for (int lag = kOnsetLag + 2 * kSmoothingWindow; lag < kSettledLag; lag += kSmoothingWindow) Smooth(behind(lag, 1));
    // The envelope looks at the frame before, hence the 1 as the earliest.
    TraceEnvelope(behind(kSettledLag, 1));
}

void Analysis::Smooth(int frame) { DIYUtil::Smooth(m_data.magnitudeSmooth, frame, kSmoothingWindow); }

void Analysis::PickPeak(int frame) {
    const auto& flux = m_data.flux;
    // Both neighbours must be strictly lower, so two equal frames at the top give no onset.
    if (frame > 0 && flux[frame] > Threshold(frame) && flux[frame] > flux[frame + 1] && flux[frame] > flux[frame - 1]) {
        m_data.onsets[frame] = {.index = frame, .strength = flux[frame]};
        m_onsetIndices.push_back(frame);
    }
}

float Analysis::Threshold(int frame) const {
    const int first = std::max(frame - kThresholdWindowSize, 0);
    const int last = std::min(frame + kThresholdWindowSize, m_totalFrames - 1);
    float sum = 0;
    for (int i = first; i <= last; ++i) sum += std::abs(m_data.flux[i]);
    const float mean = sum / static_cast<float>(last - first);
    // A mean of 10 gives 19; a mean of 1 is raised to 3, and one of 50 is cut from 95 to 70.
    return std::clamp(mean * kThresholdMultiplier, kLowestThreshold, kHighestThreshold);
}

void Analysis::Rank(int frame) {
    const auto onset = m_data.onsets.find(frame);
    if (onset == m_data.onsets.end()) return;

    const auto& flux = m_data.flux;
    // The search needs ascending indices, which `PickPeak` provides as long as frames come in
    // order.
    const auto place = std::ranges::lower_bound(m_onsetIndices, frame) - m_onsetIndices.begin();
    for (int distance = 1; distance <= kHighestRank; ++distance) {
        if (place - distance < 1 || place + distance >= std::ssize(m_onsetIndices)) return;
        const int before = m_onsetIndices[place - distance];
        const int after = m_onsetIndices[place + distance];
        const bool stronger = flux[frame] > flux[before] && flux[frame] > flux[after];
        const bool isolated = before < frame - kRankIsolation && after > frame + kRankIsolation;
        if (stronger || isolated) {
            // Beating the nearest onset on both sides gives 5; failing that, beating the second on
            // both sides gives 4, and so on down to 1.
            onset->second.rank = kHighestRank + 1 - distance;
            return;
        }
    }
}

void Analysis::TraceEnvelope(int frame) {
    const auto& smooth = m_data.magnitudeSmooth;
    if (smooth[frame] < smooth[frame - 1] && smooth[frame] < smooth[frame + 1]) m_troughs = {m_troughs.newer, frame};
    // A stretch is filled once both lines span it. With peaks at 10 and 30 and troughs at 5 and
    // 20, frames 10 to 19 get the midpoint between the trough line from 5 to 20 and the peak line
    // from 10 to 30.
    if (m_troughs.newer != m_troughs.older && m_troughs.newer < m_peaks.newer) {
        FillEnvelope(m_peaks.older, m_troughs.newer);
    }

    if (smooth[frame] > smooth[frame - 1] && smooth[frame] > smooth[frame + 1]) m_peaks = {m_peaks.newer, frame};
    if (m_peaks.newer != m_peaks.older && m_peaks.newer < m_troughs.newer) FillEnvelope(m_troughs.older, m_peaks.newer);
}

void Analysis::FillEnvelope(int start, int end) {
    for (int frame = start; frame < end; ++frame) {
        m_data.magnitudeAvg[frame] = 0.5f * (LineThrough(m_troughs, frame) + LineThrough(m_peaks, frame));
    }
}

float Analysis::LineThrough(Extremes extremes, int frame) const {
    const auto& smooth = m_data.magnitudeSmooth;
    const auto [older, newer] = extremes;
    // The two frames must differ, or this divides by zero.
    const float slope = (smooth[newer] - smooth[older]) / static_cast<float>(newer - older);
    return smooth[older] + slope * static_cast<float>(frame - older);
}

}  // namespace game
