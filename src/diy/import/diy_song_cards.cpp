#include "diy/import/diy_song_cards.hpp"

#include "diy/import/diy_search_wnd.hpp"
#include "diy/import/diy_song_cofirm_wnd.hpp"
#include "diy/import/song_import.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

/// 1 until the player has been told, once, what an import does.
const Preference<int> FirstLoadDIYSong{"m_isFirstLoadDIYSong", 1};
const Preference<int> DIYAdIsAlreadyPlay{"m_DIYADIsAlreadyPlay", 0};

/// The ad closes over the song list, which needs two frames to settle before the search covers it.
Routine ScanAfterTwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
    GlobalFunc::GetPerMissionScanning();
}

}  // namespace

REGISTER_COMPONENT(DIYSongLoadCard);
REGISTER_COMPONENT(DIYSongCard);

void DIYSongLoadCard::Initialize() {
    BindClick("adBtn", &DIYSongLoadCard::OnClickAd);
    SetShown("adBtn", true);
    SetShown("playBtn", false);
}

void DIYSongLoadCard::OnClickAd() {
    const SongPtr current = GameManager::Instance().CurrentSongData();
    AnalyticHelper::SetButtonClick("700", "SongListWnd", current ? current->SongId : 0);
    AdsManager& ads = AdsManager::Instance();
    ads.AddRewardedViewCallback({ads, &DIYSongLoadCard::OnRewarded});
    ads.TryShowRewardAds(AdsType::songs, PageType::songs);
}

void DIYSongLoadCard::OnRewarded() {
    if (FirstLoadDIYSong.Get() == 1) {
        HintBoxWnd::Show(UILocalization::Name("diy_tanchuang"));
        FirstLoadDIYSong.Set(0);
    }
    DIYAdIsAlreadyPlay.Set(1);
    UIRoot::Instance().Start(ScanAfterTwoFrames());
}

void DIYSongCard::Initialize() {
    BindClick("PlayBtn", &DIYSongCard::OnClickPlayBtn);
    BindClick(Object(), &DIYSongCard::OnClickSelf);
    SetShown("PlayBtn", !DIYSearchWnd::Exist());
}

void DIYSongCard::OnSetTableItem() {
    m_songData = Row<SongData>();
    // A file of the music folder is named by its path, which has no id yet, and loses its extension. An imported song
    // is named by its clip and is shown whole: cut at its last dot like a file, "Mr. Blue Sky" would read "Mr".
    const bool isFile = m_songData && m_songData->SongId == 0;
    SetPlayerText("songName", !m_songData ? "" : isFile ? StemOf(m_songData->Name) : m_songData->Name);
}

void DIYSongCard::OnClickSelf() {
    if (!DIYSearchWnd::Exist() || !m_songData) return;
    DIYSongCofirmWnd::AskToImport(m_songData->Name);
}

void DIYSongCard::OnClickPlayBtn() {
    if (!m_songData) return;
    m_songData->SetIsDIY(true);
    m_songData->BPM = GlobalFunc::kImportedBPM;
    GameManager::Instance().InitCurrentSongData(m_songData);
}

}  // namespace game
