/*
 * Captions the window with the current song, which must exist, resumes on the press itself, and
 * hides the ad banner on closing.
 */
#include "screens/run/pause_wnd.hpp"

#include "gameplay/run/game_manager.hpp"
#include "screens/song_caption.hpp"
#include "services/ads/ads_manager.hpp"

namespace game {

void PauseWnd::OnOpen() {
    BindPointerDown("StartBtn", &PauseWnd::ContinueGame);
    ShowSongCaption(*this, *GameManager::Instance().CurrentSongData());
}

void PauseWnd::OnClose() { AdsManager::Instance().HideBanner(); }

void PauseWnd::ContinueGame() {
    GameManager::Instance().GameContinue();
    Close();
}

}  // namespace game
