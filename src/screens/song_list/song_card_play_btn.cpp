/*
 * Starts and pauses a song's preview from its card and shows the progress of the download. A tap
 * asks TryMusicStart for the audio; when that is in, PlayLoadedPreview makes the song current and
 * hands over to the song list, or resumes the music itself where there is no list. Update then
 * keeps the ring and the button true to the sound manager's state.
 */
#include "screens/song_list/song_card_play_btn.hpp"

#include "content/asset_loader.hpp"
#include "content/sound_asset_manager.hpp"
#include "content/sound_manager.hpp"
#include "engine/gui/image.hpp"
#include "engine/scene/handlers.hpp"
#include "framework/game_log.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/song_list/song_list_tab_image_bg.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/song_list/song_preview.hpp"

namespace game {
namespace {

void PlayLoadedPreview(const SongPtr& song, int index) {
    if (index == AssetLoader::kFailed) {
        // A file that came but does not decode is no matter of the connection.
        const bool arrived = SoundAssetManager::Instance().IsUnusable(song->File);
        return HintBoxWnd::Show(UILocalization::Name(arrived ? "song_load_failed" : "network_failed"));
    }

    // Has to come first, as PlayCurrentMusic takes its song from GameManager.
    GameManager::Instance().SetCurrentSongData(song);
    if (SongListWnd* list = SongListWnd::Find()) return list->PlayCurrentMusic();

    ResumePreview(*song);
    if (const SettlementWnd* results = SettlementWnd::Find()) results->SetScrollViewPlayBtn();
}

}  // namespace

REGISTER_COMPONENT(SongCardPlayBtn);

void SongCardPlayBtn::Fields(FieldList& fields) {
    fields("m_startGo", m_startGo)("m_pauseGo", m_pauseGo)("m_progressImg", m_progressImg);
}

void SongCardPlayBtn::Handlers(HandlerList& handlers) {
    handlers("OnClickStart", this, &SongCardPlayBtn::OnClickStart);
}

void SongCardPlayBtn::SetSongData(SongPtr song) {
    m_songData = std::move(song);
    ShowPlaying(SongIsHeard());
}

void SongCardPlayBtn::SetNoPlay() {
    // Clears the song's flag only if this card was the one showing it as playing, so resetting an
    // idle card leaves the flag alone.
    if (m_isPlay && m_songData) m_songData->IsPlay = false;
    ShowPlaying(false);
}

void SongCardPlayBtn::OnClickStart() {
    if (!m_songData) return GameLog::Error("SongData==null");
    if (SongIsHeard()) return PauseMusic();

    // By the time that the audio arrives, this card may show another song, or be gone.
    const SongPtr song = m_songData;
    // The callbacks belong to the sound manager and capture the song, not this button, so they do
    // not depend on the card.
    const Owner& owner = SoundManager::Instance();
    TryMusicStart(song, {owner, [song](int index) { PlayLoadedPreview(song, index); }},
                  {owner, [song](float progress) { song->downLoadProgress = 1 - progress; }});
}

void SongCardPlayBtn::Update(float) {
    const SoundManager& sound = SoundManager::Instance();
    // The ring is filled only on cards of the song now being tried; on others it is empty.
    const bool awaited = m_songData && sound.TrySongData() == m_songData;
    m_progressImg->SetFillAmount(awaited ? m_songData->downLoadProgress : 0);

    // Another card of the same song may have paused it.
    if (m_isPlay && !sound.GetIsPlaying()) SetNoPlay();
}

// Both tests are needed, because a paused song remains the current one.
bool SongCardPlayBtn::SongIsHeard() const {
    return SoundManager::Instance().GetIsPlaying() && GameManager::Instance().CurrentSongData() == m_songData;
}

void SongCardPlayBtn::PauseMusic() {
    SoundManager& sound = SoundManager::Instance();
    // Read before the music is stopped, while the source still has its place in the song.
    m_songData->timeWhilePause = static_cast<float>(sound.audioSource->Time());
    sound.StopMusic();
    // The glow runs on its own clock, so it would go on flashing without the music.
    if (const SongListWnd* list = SongListWnd::Find()) list->TabImageBg().CanUpdate = false;
    SetNoPlay();
}

void SongCardPlayBtn::ShowPlaying(bool playing) {
    m_isPlay = playing;
    m_startGo->SetActive(!playing);
    m_pauseGo->SetActive(playing);
}

}  // namespace game
