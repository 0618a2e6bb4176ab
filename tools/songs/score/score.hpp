#pragma once

#include <map>
#include <string>
#include <vector>

#include "songs/score/harmony.hpp"
#include "songs/score/steps.hpp"

namespace songs {

/// A channel of the mixing desk.
struct Strip {
    double level = 0;  ///< Loudness while it plays, in dB against the lead. Each track is measured and set to it.
    double pan = 0;
    double reverb = 0.2;
    double echo = 0;
    double pump = 0;  ///< How far each kick ducks it, 0 to 1.
    double lowCutHz = 120;
    double highCutHz = 0;  ///< 0 leaves the top open.
};

struct Part {
    std::string sound;  ///< The name of a preset of the sound font.
    Strip strip;
    int around = 60;  ///< The pitch near which it plays chords and their degrees.
    int shift = 0;    ///< Semitones added to written notes.
    double gate = 0.95;
    double strumMs = 0;
    double earlyMs = 0;  ///< A bow or a breath is slow to speak, so its player starts ahead of the beat.
    int vibrato = 0;
};

/// Texts by name: a pattern for each part, or a line for each drum.
using Lines = std::map<std::string, std::string>;

struct Section {
    std::string name;
    int startTick = 0;
    int bars = 8;
    double energy = 1;
    int transpose = 0;
    std::string chords;
    Lines play;
    std::string groove;
    std::string fill;  ///< Takes the groove's place in the last bar.
    bool crash = false;
    bool riser = false;
    std::string road;
    std::string items;

    int EndTick() const { return startTick + bars * kTicksPerBar; }
};

/// How the song appears in the song list.
struct Listing {
    int id = 0;
    std::string title;
    std::string artist;
    std::string scene;
    int difficulty = 1;
    std::string unlock = "free";
    int price = 0;
    std::string tag;
};

struct Score {
    std::string name;  ///< The file's, and so the chart's, the clip's and the cover's.
    Listing listing;
    double tempo = 120;
    Key key;
    double swing = 0.5;  ///< The share of a pair of notes that the first one takes.
    int swungNote = 16;  ///< 8 for eighths, 16 for sixteenths.
    double reverbSeconds = 1.6;
    std::string kit = "Standard";
    double drumLevel = 0;
    std::map<std::string, Part> parts;
    Lines patterns;
    std::map<std::string, Lines> grooves;
    std::vector<Section> sections;

    static Score Load(const std::string& path);

    /// The one clock of the music and the level.
    double Seconds(int tick) const;

    /// The length of the audio, which lets the last section ring out.
    double Duration() const;
};

}  // namespace songs
