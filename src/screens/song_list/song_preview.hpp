#pragma once

#include "engine/core/callback.hpp"
#include "framework/tables/song_data.hpp"

namespace game {

/// Makes this the song to preview and loads its audio. `onLoad` gets 0, or -1 on a failure, unless another song has
/// been asked for meanwhile.
void TryMusicStart(SongPtr song, Callback<void(int)> onLoad, Callback<void(float)> onProgress);

/// Loops the song from where its preview was paused, and answers that time in seconds.
float ResumePreview(SongData& song);

/// A preview that is still loading will not report back.
void DropPendingPreview();

}  // namespace game
