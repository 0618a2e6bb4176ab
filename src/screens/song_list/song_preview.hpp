#pragma once

#include "engine/core/callback.hpp"
#include "framework/tables/song_data.hpp"

namespace game {

/// Makes this the song to preview and loads its audio. `onLoad` gets 0, or -1 on a failure, unless another song has
/// been asked for meanwhile.
void TryMusicStart(SongPtr song, Callback<void(int)> onLoad, Callback<void(float)> onProgress);

}  // namespace game
