#pragma once

#include <string>
#include <vector>

namespace songs {

/// A player's music folder, as the game meets it: songs of every kind that it reads, cut from `songs` (our own
/// rendered songs) or made up, and beside them files that are broken, empty, misnamed, tiny, long or not audio at all.
void WriteMusicFolder(const std::string& folder, const std::vector<std::string>& songs);

}  // namespace songs
