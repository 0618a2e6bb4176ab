#pragma once

#include <map>
#include <string>
#include <vector>

#include "songs/score/score.hpp"

namespace songs {

/// The texts of the catalogue, the hot songs and the song configuration, by table name.
std::map<std::string, std::string> SongTables(std::vector<Score> scores);

}  // namespace songs
