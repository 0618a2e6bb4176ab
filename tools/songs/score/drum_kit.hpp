/*
 * Ties each drum name that a groove may use to the key it sounds and the settings of its channel.
 * Every stroke looks its drum up here, takes the key as the pitch of its note and gives the strip
 * to that drum's own track. A setting left out of an entry keeps the default of Strip: the snare
 * has its low cut at 120 Hz, the crash a reverb of 0.2.
 */
#pragma once

#include <map>
#include <string>

#include "songs/score/score.hpp"

namespace songs {

struct Drum {
    int pitch = 0;
    // The level is relative: Strike adds the score's drumLevel to it on the track.
    Strip strip;
};

/// The drums by their names in a groove, with their General MIDI keys, placed as the audience hears a kit.
inline const std::map<std::string, Drum> kDrums{
    {"kick", {36, {.level = -3, .reverb = 0, .lowCutHz = 30}}},
    {"snare", {38, {.level = -5, .reverb = 0.22}}},
    {"clap", {39, {.level = -7, .pan = -0.08, .reverb = 0.3}}},
    {"rim", {37, {.level = -11, .pan = -0.15, .reverb = 0.25}}},
    {"hat", {42, {.level = -14, .pan = 0.3, .reverb = 0.05, .lowCutHz = 400}}},
    {"open", {46, {.level = -14, .pan = 0.3, .reverb = 0.1, .lowCutHz = 400}}},
    {"ride", {51, {.level = -14, .pan = -0.35, .reverb = 0.1, .lowCutHz = 400}}},
    {"crash", {49, {.level = -11, .pan = -0.25, .lowCutHz = 300}}},
    {"highTom", {48, {.level = -6, .pan = 0.4, .lowCutHz = 70}}},
    {"midTom", {45, {.level = -6, .lowCutHz = 60}}},
    {"lowTom", {41, {.level = -6, .pan = -0.4, .lowCutHz = 50}}},
    {"shaker", {70, {.level = -16, .pan = -0.5, .reverb = 0.1, .lowCutHz = 600}}},
    {"tambourine", {54, {.level = -15, .pan = 0.5, .lowCutHz = 600}}},
    {"highConga", {63, {.level = -12, .pan = 0.45}}},
    {"lowConga", {64, {.level = -12, .pan = 0.25}}},
    {"cowbell", {56, {.level = -14, .pan = -0.4}}},
    {"clave", {75, {.level = -14, .pan = -0.3, .reverb = 0.3}}},
    {"timbale", {65, {.level = -8, .pan = -0.2, .reverb = 0.3}}},
};

}  // namespace songs
