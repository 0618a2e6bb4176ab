/*
 * Fills a song card from its SongData and turns taps on it into playing, buying or watching an ad.
 * SetSongData keeps the song and redraws the card piece by piece, choosing at most one of the
 * play, ad and diamond buttons. The click handlers then act on that kept song without checking it,
 * so a song must be set before a tap comes. Initialize has to run first, because it records the
 * button place that later redraws return to.
 */
#include "screens/song_list/normal_song_card.hpp"

#include "content/sound_manager.hpp"
#include "content/sprite_manager.hpp"
#include "engine/gui/image.hpp"
#include "engine/gui/text.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/song_list/song_card_marks.hpp"
#include "screens/song_list/song_card_play_btn.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/song_list/song_unlock.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/items/event_trigger_listener.hpp"

namespace game {
namespace {

struct Difficulty {
    // A localisation key, which ShowDifficulty passes to SetTextKey; it is not the text shown.
    std::string_view key;
    Color color;
};

/// By `SongData::Hard`, from 1.
constexpr Difficulty kDifficulties[] = {
    {"songs_easy", MyDataManager::EasyColor},
    {"songs_normal", MyDataManager::HardColor},
    {"songs_hard", MyDataManager::ExpertColor},
    {"challenge", MyDataManager::ChallengeColor},
};

constexpr int kHotTag = 1;
constexpr int kNewTag = 2;
constexpr double kAdTapGapSeconds = 1;

/// The same card, framed in gold.
class DailySongCard final : public NormalSongCard {};

}  // namespace

REGISTER_COMPONENT(NormalSongCard);
REGISTER_COMPONENT(DailySongCard);

void NormalSongCard::Initialize() {
    BindClick("playBtn", &NormalSongCard::OnClickPlay);
    BindClick("diamondBtn", &NormalSongCard::OnClickDiamondBtn);
    BindClick("adBtn", &NormalSongCard::OnClickAdBtn);
    BindClick(Object(), &NormalSongCard::OnClickBody);
    EventTriggerListener::Get(Part("adBtn")).SetDelayTime(kAdTapGapSeconds);

    // Kept because ShowActionButton moves this button for some songs, and a card filled again with
    // another song must be able to put it back.
    m_diamondAnchorOri = Part<GuiRect>("diamondBtn").AnchoredPosition();
    // Chosen once, so later taps are reported under the page that was there at this moment. The
    // results window wins if both windows exist.
    m_pageName = SettlementWnd::Exist() ? "SettlementWnd" : "SongListWnd";
}

// Scales width as well as height, and starts from the current size, so calls add up: two calls
// with 0.5 leave a quarter of each side.
void NormalSongCard::ApplyHeightRatio(float ratio) {
    auto& frame = Part<GuiRect>("SongImgBg");
    frame.SetSize(frame.Size() * ratio);
}

// A null song is kept too, but the card's look stays as it was.
void NormalSongCard::SetSongData(SongPtr song) {
    m_songData = std::move(song);
    if (!m_songData) return;

    // An imported song is named by the player's file.
    if (m_songData->IsDIY()) {
        SetPlayerText("NameTxt", m_songData->Name);
        SetPlayerText("AuthorTxt", m_songData->Author);
    } else {
        SetText("NameTxt", m_songData->Name);
        SetText("AuthorTxt", m_songData->Author);
    }
    // Set on each fill, so that a shift the label had with the last song does not carry over.
    Part<GuiRect>("NameTxt").SetAnchoredPosition({});
    SpriteManager::Instance().SetCoverImage(Part<Image>("SongImg"), m_songData->Cover);
    ShowStars();
    ShowActionButton();
    ShowDifficulty();
    ShowBadge(m_songData->RightUpTag);

    SetShown("LockState", !m_songData->IsUnLock());
    SetShown("LikeState", m_songData->IsUnLock());
    // The heart gets the song even while it is hidden, so it does not hold on to the one this card
    // showed before.
    Part<SongCardLikeState>("LikeState").SetLikeState(m_songData);
    Part<SongCardPlayBtn>("PlayMusicBtn").SetSongData(m_songData);
}

void NormalSongCard::SetPreviewPlaying(bool playing) {
    auto& button = Part<SongCardPlayBtn>("PlayMusicBtn");
    playing ? button.SetIsPlay() : button.SetNoPlay();
}

void NormalSongCard::SetHot() { ShowBadge(kHotTag); }

void NormalSongCard::ShowStars() {
    const bool fullCombo = m_songData->IsFullCombo();
    SetShown("StarPanel", !fullCombo);
    SetShown("StarPanelCombo", fullCombo);
    // Only the panel on view is filled; the other may keep an old count, as it is hidden.
    Part<SongCardStarPanel>(fullCombo ? "StarPanelCombo" : "StarPanel").SetStarNum(m_songData->StarNum());
}

// An unlocked song gets the play button. A locked one gets the ad button for OnlyAD, or the
// diamond button where such a song is sold: DIAMOND in the song list or the results, OnlyDiamond
// in the song list alone. Otherwise it has no button.
void NormalSongCard::ShowActionButton() {
    const bool locked = !m_songData->IsUnLock();
    const LOCKTYPE lock = m_songData->LockType();
    const bool soldHere = (lock == LOCKTYPE::DIAMOND && (SongListWnd::Exist() || SettlementWnd::Exist())) ||
                          (lock == LOCKTYPE::OnlyDiamond && SongListWnd::Exist());
    SetShown("playBtn", !locked);
    SetShown("adBtn", locked && lock == LOCKTYPE::OnlyAD);
    SetShown("diamondBtn", locked && soldHere);

    const Vec2 playPlace = Part<GuiRect>("playBtn").AnchoredPosition();
    // An OnlyDiamond song puts its price where the play button would be, which is free while the
    // song is locked.
    Part<GuiRect>("diamondBtn").SetAnchoredPosition(lock == LOCKTYPE::OnlyDiamond ? playPlace : m_diamondAnchorOri);
    SetText("diamondBtn/Text", m_songData->UnlockNum);
}

void NormalSongCard::ShowDifficulty() {
    const int hard = m_songData->Hard;
    // Hard counts from 1 and the array from 0, so 1 reads "songs_easy" and 4 reads "challenge".
    // With 0 or 5 the mark is hidden and the label emptied.
    const bool rated = hard >= 1 && hard <= std::ssize(kDifficulties);
    SetShown("Difficulty", rated);
    if (!rated) return SetText("DiffTxt", "");

    SetTextKey("DiffTxt", kDifficulties[hard - 1].key);
    Part<Text>("DiffTxt").SetColor(kDifficulties[hard - 1].color);
}

// Any other tag hides both badges. SetHot also comes through here, so its badge lasts only until
// SetSongData applies the song's own tag.
void NormalSongCard::ShowBadge(int tag) {
    SetShown("hotImg", tag == kHotTag);
    SetShown("newImg", tag == kNewTag);
}

void NormalSongCard::AcknowledgeTap() const {
    SoundManager::Instance().PlaySound("button_click");
    AnalyticHelper::SetButtonClick("000", m_pageName, m_songData->SongId);
}

void NormalSongCard::OnClickPlay() {
    AcknowledgeTap();
    GameManager::Instance().InitCurrentSongData(m_songData);
}

void NormalSongCard::OnClickDiamondBtn() {
    AcknowledgeTap();
    BuyAndPlay(m_songData);
}

void NormalSongCard::OnClickAdBtn() {
    AcknowledgeTap();
    WatchAdAndPlay(m_songData);
}

// Makes the whole card a buy button for a locked OnlyDiamond song. Going through the diamond
// button's handler gives the same sound and report.
void NormalSongCard::OnClickBody() {
    if (m_songData->LockType() == LOCKTYPE::OnlyDiamond && !m_songData->IsUnLock()) OnClickDiamondBtn();
}

}  // namespace game
