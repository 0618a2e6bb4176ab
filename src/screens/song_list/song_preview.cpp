/*
 * Loads a song's audio as a preview and plays it from where it was paused. The sound manager holds
 * the one song being tried, and a finished load reports back only while that song's id is still
 * the one held, so a newer request or a dropped preview silences it.
 */
#include "screens/song_list/song_preview.hpp"

#include <utility>

#include "content/sound_asset_manager.hpp"
#include "content/sound_manager.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {
namespace {

void Report(std::string_view event, const SongData& song) {
    AnalyticHelper::FireEvent(event, {{"song_id", song.SongId}, {"page", "SongListWnd"}});
}

}  // namespace

void TryMusicStart(SongPtr song, Callback<void(int)> onLoad, Callback<void(float)> onProgress) {
    SoundManager& sound = SoundManager::Instance();
    sound.SetTrySongData(song);
    Report("song_load_request", *song);

    const auto finish = [&sound, song, onLoad](int index) {
        if (!sound.TrySongData() || sound.TrySongData()->SongId != song->SongId) return;
        song->downLoadProgress = -1;
        onLoad(index);
        Report(index == AssetLoader::kFailed ? "song_load_fail" : "song_load_success", *song);
    };
    SoundAssetManager::Instance().Preload({song->File}, {sound, finish}, std::move(onProgress));
}

float ResumePreview(SongData& song) {
    // Reading the pause time also clears it: a song paused at 12.5 resumes there once, and a
    // further call without a new pause starts from 0.
    const float from = std::exchange(song.timeWhilePause, 0.0f);
    SoundManager::Instance().PlayMusic(song.File, from, true);
    return from;
}

void DropPendingPreview() { SoundManager::Instance().SetTrySongData(nullptr); }

}  // namespace game
