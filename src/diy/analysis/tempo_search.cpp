#include "diy/analysis/tempo_search.hpp"

#include <algorithm>
#include <vector>

#include "diy/analysis/diy_util.hpp"

namespace game {
namespace {

constexpr int kSmoothingWindow = 4;
constexpr int kLags = 600;
constexpr int kFirstLag = 40;
constexpr int kLastLag = 594;
constexpr int kShortestGap = 45;
constexpr int kLongestGap = 179;

/// A peak must reach this share of the best score; less will do while the tempo has few votes.
constexpr float kPeakLevel = 0.425f;
constexpr float kUnsurePeakLevel = 0.25f;
constexpr int kClosestPeaks = 3;

/// Once a length has more than `kMostVotes`, all are cut back, so that a new tempo can win.
constexpr float kSureVotes = 7;
constexpr float kMostVotes = 15;

using Scores = std::array<float, kLags>;

std::vector<float> InQuarterFrames(TempoSearch::Signal flux) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < std::ssize(flux); ++i) DIYUtil::Smooth(flux, i, kSmoothingWindow);
    }
    constexpr int kMargin = TempoSearch::kMarginFrames;
    return DIYUtil::StretchArray(std::span(flux).subspan(kMargin, flux.size() - 2 * kMargin),
                                 TempoSearch::kQuartersPerFrame);
}

/// How like itself the signal is at each lag.
Scores RepetitionScores(std::vector<float> signal) {
    const int length = static_cast<int>(signal.size());
    // With the padding the inner loop has a fixed length, which lets the compiler vectorise it.
    signal.resize(length + kLags);
    Scores sums{};
    for (int i = 0; i < length; ++i) {
        for (int lag = 0; lag < kLags; ++lag) sums[lag] += signal[i] * signal[i + lag];
    }
    Scores scores;
    for (int lag = 0; lag < kLags; ++lag) scores[lag] = 10 * sums[lag] / static_cast<float>(length - lag);
    return scores;
}

float MeanAtSteps(std::span<const float> values, int first, int step) {
    float sum = 0;
    int count = 0;
    for (int i = first; i < std::ssize(values); i += step, ++count) sum += values[i];
    return sum / static_cast<float>(count);
}

/// The first number from `first` to `last` with the highest score.
template <class Score>
int BestOf(int first, int last, Score score) {
    int best = first;
    for (int candidate = first + 1; candidate <= last; ++candidate) {
        if (score(candidate) > score(best)) best = candidate;
    }
    return best;
}

/// Ascending. Lag 0 is always the first, so that a single repetition already measures a gap.
std::vector<int> Peaks(const Scores& scores, float level) {
    std::vector<int> peaks{0};
    for (int lag = kFirstLag; lag <= kLastLag; ++lag) {
        if (scores[lag] > level && scores[lag] > scores[lag - 1] && scores[lag] >= scores[lag + 1])
            peaks.push_back(lag);
    }
    return peaks;
}

}  // namespace

std::optional<int> TempoSearch::FindBeat(Signal flux) {
    const std::vector<float> signal = InQuarterFrames(flux);
    Scores scores = RepetitionScores(signal);
    const float best = scores[BestOf(kFirstLag, kLastLag, [&](int lag) { return scores[lag]; })];
    if (!(best > 0)) return std::nullopt;
    for (float& score : scores) score /= best;

    auto peaks = Peaks(scores, m_beatHistogram[m_currentBeatLength] < kSureVotes ? kUnsurePeakLevel : kPeakLevel);
    if (peaks.size() == 1 && !HasBeat()) {
        peaks.push_back(BestOf(kShortestGap, kLongestGap, [&](int gap) { return MeanAtSteps(scores, gap, gap); }));
    }
    Vote(peaks);

    if (!HasBeat()) return std::nullopt;
    const int length = m_currentBeatLength;
    return BestOf(0, length - 1, [&](int offset) { return MeanAtSteps(signal, offset, length); });
}

/// The same beat, counted in halves or doubles so that it lies between 80 and 160 to the minute.
int TempoSearch::Fold(int length) {
    while (length < kShortestGap) length *= 2;
    while (length > kLongestBeat) length /= 2;
    return length;
}

void TempoSearch::Vote(std::span<const int> peaks) {
    for (size_t i = 1; i < peaks.size(); ++i) {
        if (const int gap = peaks[i] - peaks[i - 1]; gap > kClosestPeaks) ++m_beatHistogram[Fold(gap)];
    }
    m_currentBeatLength = BestOf(1, kLongestBeat, [this](int length) { return m_beatHistogram[length]; });
    if (m_beatHistogram[m_currentBeatLength] > kMostVotes) {
        for (float& votes : m_beatHistogram) votes = std::clamp(votes - kSureVotes, 0.0f, kSureVotes);
    }
}

}  // namespace game
