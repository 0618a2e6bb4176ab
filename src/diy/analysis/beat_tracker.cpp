/*
 * Places beats by running a phase counter against a tempo found in a sliding window of flux. Each
 * frame adds one value to the window and moves the counter on; at intervals the tempo search reads
 * the window and nudges the counter. Once the counter passes a beat's length, a beat is recorded.
 * The fills come after the last frame.
 */
#include "diy/analysis/beat_tracker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace game {
namespace {

constexpr int kBeatTrackInterval = 20;
constexpr float kLargestSyncStep = 2;

constexpr size_t kGapsInTempo = 10;
constexpr int kMostTempoVotes = 20;
constexpr int kTempoVotesLost = 10;

constexpr size_t kBeatsBeforeFilling = 40;
constexpr size_t kBeatsInFillingGap = 30;

// Needs at least two frames, or there is no gap to return. On a tie the shortest gap wins, as the
// map is in ascending order.
int MostFrequentGap(std::span<const int> frames) {
    std::map<int, int> counts;
    for (size_t i = 1; i < frames.size(); ++i) ++counts[frames[i] - frames[i - 1]];
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

}  // namespace

void BeatTracker::TrackBeat(float flux) {
    std::shift_left(m_signalBuffer.begin(), m_signalBuffer.end(), 1);
    m_signalBuffer.back() = flux;
    if (m_index > TempoSearch::kSignalFrames && m_index % kBeatTrackInterval == 0) Resynchronise();

    if (m_search.HasBeat()) {
        const auto length = static_cast<float>(m_search.CurrentBeatLength());
        // At index 400 the beat is filed under frame 95, near the old end of the window.
        // Subtracting the length, rather than zeroing, keeps the fraction of a frame, so that the
        // beats don't drift.
        if (m_sync > length) {
            m_sync -= length;
            AddBeat(m_index - TempoSearch::kSignalFrames + TempoSearch::kMarginFrames,
                    length / TempoSearch::kQuartersPerFrame);
        }
        m_sync += TempoSearch::kQuartersPerFrame;
    }
    ++m_index;
}

void BeatTracker::Resynchronise() {
    const auto untilBeat = m_search.FindBeat(m_signalBuffer);
    if (!untilBeat) return;
    const auto length = static_cast<float>(m_search.CurrentBeatLength());
    // The remainder finds the nearer way round the beat: with a length of 60, 55 until the beat
    // and a counter of 58, the raw -53 becomes 7, and the clamp lets the counter move by 2.
    const float shortestWay = std::remainder(length - static_cast<float>(*untilBeat) - m_sync, length);
    m_sync += std::clamp(shortestWay, -kLargestSyncStep, kLargestSyncStep);
}

void BeatTracker::AddBeat(int frame, float length) {
    m_trackedFrames.push_back(frame);
    const size_t gaps = std::min(m_trackedFrames.size() - 1, kGapsInTempo);
    const auto span = static_cast<float>(frame - m_trackedFrames[m_trackedFrames.size() - 1 - gaps]);
    const float meanGap = gaps > 0 ? span / static_cast<float>(gaps) : length;
    m_beats[frame] = {length, static_cast<float>(CountTempo(meanGap)), frame};
}

/// Answers the tempo with the most votes.
int BeatTracker::CountTempo(float meanGap) {
    const long tempo = std::clamp(std::lround(60 / (meanGap * m_frameLength)), 0L, std::ssize(m_bpmHistogram) - 1);
    if (++m_bpmHistogram[tempo] > kMostTempoVotes) {
        for (int& votes : m_bpmHistogram) votes = std::max(votes - kTempoVotesLost, 0);
    }
    return static_cast<int>(std::ranges::max_element(m_bpmHistogram) - m_bpmHistogram.begin());
}

void BeatTracker::FillStart() {
    if (m_trackedFrames.size() < kBeatsBeforeFilling) return;
    const int gap = MostFrequentGap(std::span(m_trackedFrames).first(kBeatsInFillingGap));
    Continue(m_beats.begin()->second, -gap, m_index);
}

void BeatTracker::FillEnd(int totalFrames) {
    if (m_trackedFrames.size() < kBeatsBeforeFilling) return;
    const int gap = MostFrequentGap(std::span(m_trackedFrames).last(kBeatsInFillingGap));
    Continue(m_beats.rbegin()->second, gap, totalFrames);
}

// A negative gap walks back to the start, a positive one on to the end. It can't be 0, which would
// loop forever, since a frame gets at most one tracked beat.
void BeatTracker::Continue(Beat from, int gap, int totalFrames) {
    for (int frame = from.index + gap; frame >= 0 && frame < totalFrames; frame += gap) {
        m_beats[frame] = {static_cast<float>(std::abs(gap)), from.bpm, frame};
    }
}

float BeatTracker::BeatTimer(int frame) const {
    const auto previous = PrevBeatIndex(frame);
    const auto next = NextBeatIndex(frame);
    return previous && next ? engine::InverseLerp(*previous, *next, frame) : 0;
}

}  // namespace game
