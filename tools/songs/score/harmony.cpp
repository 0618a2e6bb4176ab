/*
 * Turns the names of notes, keys and chords into numbers, and chooses the pitches that a part
 * plays from them. Names are read from the front: TakeTone cuts the note off, and what is left is
 * looked up as a mode or a kind of chord. Keys and chords know tones without an octave, and Above
 * sets such a tone at a real pitch for Nearest, Degree and Voice alike.
 */
#include "songs/score/harmony.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "songs/text.hpp"

namespace songs {
namespace {

using Intervals = std::map<std::string, std::vector<int>>;

const Intervals kModes{
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
};

// The order matters: Degree takes entry 1 for the third and entry 2 for the fifth, so degree 3 of
// a sus4 chord sounds its fourth. A ninth is written 2, not 14, because Chord::Holds compares with
// tones from 0 to 11.
const Intervals kQualities{
    {"", {0, 4, 7}},           {"m", {0, 3, 7}},        {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},
    {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},    {"add9", {0, 4, 7, 2}},   {"7", {0, 4, 7, 10}},
    {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},   {"m7b5", {0, 3, 6, 10}},  {"dim7", {0, 3, 6, 9}},
    {"7sus4", {0, 5, 7, 10}},  {"9", {0, 4, 7, 10, 2}}, {"m9", {0, 3, 7, 10, 2}}, {"maj9", {0, 4, 7, 11, 2}},
    {"7b9", {0, 4, 7, 10, 1}},
};

/// Takes a letter and its sharp or flat off the front of `text`. Returns the semitones above C.
int TakeTone(std::string_view& text) {
    // The index of a letter is its distance from C: D is at 2, F at 5.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t letter = text.empty() ? kKeyboard.npos : kKeyboard.find(text.front());
    if (letter == kKeyboard.npos) Fail("'{}' does not begin with a note", text);
    text.remove_prefix(1);
    // 1, -1 or 0, so its size is also the number of characters to drop. The sum stays unwrapped:
    // "Cb" is -1, which lets ReadPitch put "Cb4" at 59, just below C4.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(std::abs(accidental));
    return static_cast<int>(letter) + accidental;
}

// The lowest pitch of that tone at or above `floor`: tone 0 over 55 gives 55 + 5 = 60.
int Above(int tone, int floor) { return floor + ToneOf(tone - floor); }

// Lower is better: 1.5 per semitone between the mean pitch and `around`, 12 if the two top voices
// rub, and for each voice the way to the nearest pitch of `previous`, at most an octave. Needs two
// voices or more.
double Awkwardness(const std::vector<int>& voicing, int around, const std::vector<int>& previous) {
    constexpr double kSemitoneOnTop = 12;
    const double centre = std::accumulate(voicing.begin(), voicing.end(), 0.0) / static_cast<double>(voicing.size());
    double cost = 1.5 * std::abs(centre - around);
    if (voicing.back() - voicing[voicing.size() - 2] == 1) cost += kSemitoneOnTop;
    if (previous.empty()) return cost;
    for (const int pitch : voicing) {
        int move = kOctave;
        for (const int before : previous) move = std::min(move, std::abs(pitch - before));
        cost += move;
    }
    return cost;
}

}  // namespace

int ReadPitch(std::string_view name) {
    std::string_view octave = name;
    const int tone = TakeTone(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Fail("the note '{}' has no octave", name);
    return (octave[0] - '0' + 1) * kOctave + tone;
}

// The window from 5 below to 6 above holds each tone once. Around 60, G becomes 55 and F# becomes
// 66.
int Nearest(int tone, int around) { return Above(tone, around - 5); }

Key Key::Read(std::string_view name) {
    const int tonic = TakeTone(name);
    if (name.starts_with(' ')) name.remove_prefix(1);
    Key key{Lookup(kModes, std::string(name), "mode")};
    for (int& tone : key.tones) tone = ToneOf(tone + tonic);
    return key;
}

bool Key::Holds(int pitch) const { return std::ranges::count(tones, ToneOf(pitch)) > 0; }

// Goes by semitones and counts only those in the key, so a start outside it is fine: in C major,
// one step up from 61 is 62. The key must hold tones, or the loop never ends.
int Key::Walk(int pitch, int steps) const {
    for (int left = std::abs(steps); left > 0;) {
        pitch += steps > 0 ? 1 : -1;
        if (Holds(pitch)) --left;
    }
    return pitch;
}

Chord Chord::Read(std::string_view name) {
    const int root = ToneOf(TakeTone(name));
    const size_t slash = name.find('/');
    Chord chord{root, root, Lookup(kQualities, std::string(name.substr(0, slash)), "kind of chord")};
    if (slash != name.npos) {
        name.remove_prefix(slash + 1);
        chord.bass = ToneOf(TakeTone(name));
    }
    return chord;
}

bool Chord::Holds(int pitch) const { return std::ranges::count(intervals, ToneOf(pitch - root)) > 0; }

// Degree 1 is the bass, but the others count from the root and are then set above that bass. Odd
// degrees come from the chord while it has an entry for them, the rest from the key: for C in C
// major around 60, 3 is 64, 7 is 71 and 10 is 76.
int Chord::Degree(int degree, int around, const Key& key) const {
    constexpr int kStepsPerOctave = 7;
    const int lowest = Nearest(bass, around);
    const int steps = (degree - 1) % kStepsPerOctave;
    const int octaves = (degree - 1) / kStepsPerOctave * kOctave;
    if (steps == 0) return lowest + octaves;
    const size_t third = steps / 2;
    const bool inChord = steps % 2 == 0 && third < intervals.size();
    return Above(inChord ? root + intervals[third] : key.Walk(root, steps), lowest) + octaves;
}

std::vector<int> Chord::Voice(int around, const std::vector<int>& previous) const {
    constexpr size_t kMostVoices = 4;
    // A chord of five leaves its root to the bass.
    const std::vector<int> voices(intervals.begin() + (intervals.size() > kMostVoices), intervals.end());
    std::vector<std::vector<int>> inversions;
    for (int floor = around - kOctave; floor <= around; ++floor) {
        auto& pitches = inversions.emplace_back();
        for (const int interval : voices) pitches.push_back(Above(root + interval, floor));
        std::ranges::sort(pitches);
    }
    // With nothing before it, C around 60 becomes 55, 60, 64, whose mean is nearest; F then
    // follows as 57, 60, 65, at a cost of 1 + 3. A tie goes to the lower floor.
    return std::ranges::min(inversions, {}, [&](const auto& each) { return Awkwardness(each, around, previous); });
}

}  // namespace songs
