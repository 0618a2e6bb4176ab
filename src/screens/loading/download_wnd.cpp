/*
 * Keeps a loading window alive while a song loads: one routine moves the bar by a fixed step each
 * frame, and a check each frame keeps the caption on the current song. The bar does not measure
 * the load.
 */
#include "screens/loading/download_wnd.hpp"

#include "engine/gui/image.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/loading/load_bar.hpp"
#include "screens/song_caption.hpp"

namespace game {
namespace {

constexpr float kSlowStep = 0.01f;
constexpr float kFastStep = 0.03f;
constexpr float kFastFrom = 0.45f;
constexpr float kStopAt = 0.95f;

}  // namespace

void DownloadWnd::OnOpen() {
    BindClick("BackBtn", [] {
        Log::Error("Back Songlist");
        GameManager::Instance().LoadFailAndBack(false);
    });
    Start(Fill());

    // The song is chosen only after this window has opened, and changes again if its load fails.
    FollowCurrentSong();
    EveryFrame([this](float) { FollowCurrentSong(); });
}

Routine DownloadWnd::Fill() {
    // The limit is tested before the step, so the last step can pass it: 0.94 becomes 0.97. The
    // loop also ends once the window's object is gone.
    for (float share = Part<Image>("Fill").FillAmount(); share < kStopAt && WndObject();) {
        share += share < kFastFrom ? kSlowStep : kFastStep;
        ShowLoadProgress(*this, share);
        co_await NextFrame{};
    }
}

void DownloadWnd::FollowCurrentSong() {
    const SongPtr song = GameManager::Instance().CurrentSongData();
    // The caption is redrawn only when the song changes; while there is none, the last one stays.
    if (!song || song == m_shownSong) return;

    m_shownSong = song;
    ShowSongCaption(*this, *song);
}

}  // namespace game
