#pragma once

#include <string_view>
#include <vector>

/// A pitch is a MIDI note number, with middle C ("C4") at 60. A tone is a pitch without its octave, 0 to 11.
namespace songs {

inline constexpr int kOctave = 12;

constexpr int ToneOf(int pitch) { return (pitch % kOctave + kOctave) % kOctave; }

/// "F#4", "Bb2".
int ReadPitch(std::string_view name);

/// The pitch of that tone which is nearest to `around`.
int Nearest(int tone, int around);

struct Key {
    std::vector<int> tones;

    /// "Eb major", "A dorian".
    static Key Read(std::string_view name);

    bool Holds(int pitch) const;

    /// The pitch that many steps of the scale above, or below.
    int Walk(int pitch, int steps) const;
};

struct Chord {
    int root = 0;
    int bass = 0;
    std::vector<int> intervals;  ///< The root, the third, the fifth, and then any others.

    /// "C", "F#m7", "Bbmaj9", "G/B".
    static Chord Read(std::string_view name);

    bool Holds(int pitch) const;

    /// The pitch of a degree (1 is the bass note, 8 its octave), counted up from the bass note nearest to `around`.
    int Degree(int degree, int around, const Key& key) const;

    /// The inversion near `around` to which the voices of `previous` move least, lowest pitch first.
    std::vector<int> Voice(int around, const std::vector<int>& previous) const;
};

}  // namespace songs
