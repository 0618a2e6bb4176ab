#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "diy/analysis/frame_map.hpp"
#include "diy/analysis/tempo_search.hpp"

namespace game {

struct Beat {
    /// In frames.
    float length = 0;
    float bpm = 0;
    int index = 0;

    bool operator==(const Beat&) const = default;
};

/// Follows the beat through a song's flux. Its tempo searches run in line, so every run finds the same beats.
class BeatTracker {
public:
    BeatTracker() = default;

    /// `frameLength` is in seconds.
    explicit BeatTracker(float frameLength) : m_frameLength(frameLength) {}

    /// Holds beats that were found earlier.
    explicit BeatTracker(std::map<int, Beat> stored) : m_beats(std::move(stored)) {}

    /// Takes the next frame's flux. The beats trail it by some ten seconds.
    void TrackBeat(float flux);

    /// Once the pass has ended, these carry a well-established beat out to either end of the song.
    void FillStart();
    void FillEnd(int totalFrames);

    const std::map<int, Beat>& Beats() const { return m_beats; }
    bool IsBeat(int frame) const { return m_beats.contains(frame); }
    std::optional<int> NextBeatIndex(int frame) const { return NextFrameIn(m_beats, frame); }
    std::optional<int> PrevBeatIndex(int frame) const { return PreviousFrameIn(m_beats, frame); }
    std::optional<Beat> NextBeat(int frame) const { return ValueAt(m_beats, NextBeatIndex(frame)); }
    std::optional<Beat> PrevBeat(int frame) const { return ValueAt(m_beats, PrevBeatIndex(frame)); }

    /// Rises from 0 on one beat towards 1 on the next. 0 outside the beats.
    float BeatTimer(int frame) const;

private:
    void Resynchronise();
    void AddBeat(int frame, float length);
    int CountTempo(float meanGap);
    void Continue(Beat from, int gap, int totalFrames);

    float m_frameLength = 0;
    TempoSearch m_search;
    /// The newest flux, oldest first.
    TempoSearch::Signal m_signalBuffer{};
    int m_index = 0;
    /// Quarter frames since the last beat.
    float m_sync = 0;
    std::array<int, 200> m_bpmHistogram{};
    std::vector<int> m_trackedFrames;
    std::map<int, Beat> m_beats;
};

}  // namespace game
