#pragma once

#include <map>
#include <string>
#include <vector>

#include "songs/score/score.hpp"

namespace songs {

struct Note {
    double start = 0;
    double end = 0;
    int pitch = 60;
    int velocity = 100;
};

/// What one player plays. Each drum is a track of its own, so that the desk can set its level and place.
struct Track {
    Part part;
    std::vector<Note> notes;
};

using Tracks = std::map<std::string, Track>;

/// Turns the score's patterns and chords into notes.
Tracks Perform(const Score& score);

}  // namespace songs
