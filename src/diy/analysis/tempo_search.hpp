#pragma once

#include <array>
#include <optional>
#include <span>

namespace game {

/// Estimates the beat from stretches of flux, and keeps a vote across them so that one odd bar changes nothing.
/// Its lengths are in quarter frames.
class TempoSearch {
public:
    static constexpr int kQuartersPerFrame = 4;
    static constexpr int kSignalFrames = 310;
    /// So many frames at either end of the signal are left out.
    static constexpr int kMarginFrames = 5;

    using Signal = std::array<float, kSignalFrames>;

    /// Answers how far behind the signal's margin the first beat lies, if there is a beat.
    std::optional<int> FindBeat(Signal flux);

    bool HasBeat() const { return m_currentBeatLength >= kShortestKnownLength; }
    int CurrentBeatLength() const { return m_currentBeatLength; }

private:
    static constexpr int kShortestKnownLength = 6;
    static constexpr int kLongestBeat = 90;

    static int Fold(int length);
    void Vote(std::span<const int> peaks);

    int m_currentBeatLength = 0;
    std::array<float, kLongestBeat + 1> m_beatHistogram{};
};

}  // namespace game
