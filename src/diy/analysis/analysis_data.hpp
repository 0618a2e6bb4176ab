#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Sample frames from one analysis frame to the next: 1/30 s at 44.1 kHz.
inline constexpr int kFrameSpacing = 1470;

/// The same in seconds.
constexpr float FrameLength(int sampleRate) { return 1 / (static_cast<float>(sampleRate) / kFrameSpacing); }

/// A sudden rise in the sound's energy. Onsets compare by strength, and an empty `std::optional` of one is the weakest.
struct Onset {
    /// The analysis frame.
    int index = 0;
    float strength = 0;
    /// 0 to 5: how far it stands out from the onsets around it.
    int rank = 0;

    std::partial_ordering operator<=>(const Onset& other) const { return strength <=> other.strength; }
    std::partial_ordering operator<=>(float other) const { return strength <=> other; }
};

/// A band of the spectrum, and what the analysis found in it. Each list has one value to a frame.
struct AnalysisData {
    std::string name;
    /// The spectrum's values from `start` up to, but without, `end`.
    int start = 0;
    int end = 0;

    std::vector<float> magnitude;
    std::vector<float> flux;
    std::vector<float> magnitudeSmooth;
    /// Midway between the lines through the peaks and through the troughs of `magnitudeSmooth`. May not be finite.
    std::vector<float> magnitudeAvg;
    std::map<int, Onset> onsets;

    std::optional<Onset> GetOnset(int frame) const {
        const auto found = onsets.find(frame);
        return found == onsets.end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace game
