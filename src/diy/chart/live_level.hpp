#pragma once

#include <optional>
#include <span>
#include <string>

#include "framework/tables/ring_data.hpp"
#include "framework/tables/song_data.hpp"

namespace game {

/// What the surfer's level needs to know of an imported song's audio.
struct ImportedAudio {
    double seconds = 0;
    int sampleRate = 44100;
};

/// Turns an imported song's chart into the rows of the surfer's level: roads become channels, the breaks between them
/// discs, notes hearts in their lanes and blocks barriers. What is too dense for the level's streaming, or too quick
/// for a finger, is left out, long silences are bridged, and the notes are moved back by the analysis's own delay.
/// The same chart always gives the same level. Nothing if no level can be made of it.
std::optional<std::string> LiveLevelOf(std::span<const RingData> chart, ImportedAudio audio);

/// The same, from the chart's text. It also gives the song its scene, road colour and perfect score.
std::optional<std::string> LiveLevelOf(SongData& song, const std::string& chartText, ImportedAudio audio);

}  // namespace game
