/*
 * Runs the song list window: its tabs, its two card lists, the disc and the song previews. Opening
 * remembers the current song, since previews replace it, and closing by the button puts it back. A
 * preview goes from PlayCurrentMusic through loading the audio and then the chart to StartPreview,
 * which starts the music, the glow and the cards' play marks. The banner and resource bar are
 * hidden meanwhile.
 */
#include "screens/song_list/song_list_wnd.hpp"

#include <utility>

#include "content/note_asset_manager.hpp"
#include "content/sound_asset_manager.hpp"
#include "content/sound_manager.hpp"
#include "engine/gui/canvas_group.hpp"
#include "engine/gui/toggle.hpp"
#include "engine/render/render_settings.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/player_signals.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/home/prepare_wnd.hpp"
#include "screens/song_list/search_wnd.hpp"
#include "screens/song_list/song_cd.hpp"
#include "screens/song_list/song_list_tab.hpp"
#include "screens/song_list/song_list_tab_image_bg.hpp"
#include "screens/song_list/song_preview.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/lists/card_list.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

struct SongListTab {
    const char* part;

    /// For `GameManager::SongListTabNumber`.
    int code;

    /// The rule under the tabs, on either side of this one. Without a left width it has the template's.
    std::optional<float> leftRuleWidth;
    float rightRuleWidth;
};

namespace {

constexpr int kHotTab = 5;
constexpr int kMySongsTab = 4;
// The first entry's missing left width makes MarkTab use the one measured in BindTabs.
constexpr SongListTab kTabs[] = {
    {"TabContent/Main", 1, std::nullopt, 1461},
    {"TabContent/Hot", kHotTab, 620, 1144},
    {"TabContent/Hard", 2, 885, 879},
    {"TabContent/Expert", 3, 1140, 624},
    {"TabContent/MySongs", kMySongsTab, 1400, 364},
};
constexpr float kIdleTabAlpha = 0.3f;
constexpr float kListBottomAnchor = 0.02f;

// Negative ids for the rows that stand for a card and not for a song.
constexpr int kImportEntryId = -2;
constexpr int kFavouritesHeadingId = -1;

/// The one row of a card that shows no song.
SongList Placeholder(int songId) {
    const auto row = std::make_shared<SongData>();
    row->SongId = songId;
    return {row};
}

bool BannerIsShown() { return UIRoot::Instance().BannerBottom().ActiveSelf(); }

// Sits on the UI root and passes the app's quit on to the window. RememberOpeningSong sets its
// callback anew each time the list opens.
class QuitWatcher final : public Component {
public:
    Callback<> onQuit;

private:
    void OnAppQuit() override { onQuit(); }
};

}  // namespace

void SongListWnd::OnOpen() {
    m_songScrollView = &Part<CardList>("SongScrollView");
    m_songScrollViewMySong = &Part<CardList>("ScrollViewMySong");
    m_songListTabImageBg = &Part<SongListTabImageBg>("TabImageBg");
    m_songCD = &Part<SongCD>("CD");
    BindClick("CloseButton", &SongListWnd::OnClickClose);
    BindClick("Search", &SongListWnd::OnClickSearch);
    BindClick("CD", &SongListWnd::OnClickCD);
    BindTabs();

    // Read before the banner is hidden, so that OnClickClose knows whether to bring it back.
    isPreShowBanner = BannerIsShown();
    AdsManager::Instance().HideBanner();
    EveryFrame([this](float) { HoldBackLateBanner(); });
    UIRoot::ShowResourceBar(false);
    ShowWallet();
    PlayerSignals::DiamondsChanged.Connect(*this, [this](bool) { ShowWallet(); });

    RememberOpeningSong();
    SetScrollViewSize();
    m_songDatas = SongDataManager::Instance().GetSongsBySortId();
    m_hotSongDatas = SongDataManager::Instance().GetTabSongs(SONGTYPE::HOT);
    // Cleared before TabMainFunc, which redraws the red points from this value.
    MyDataManager::SongListRedPoint.Set(false);
    TabMainFunc();
}

void SongListWnd::OnActive() {
    AnalyticHelper::SetPageShow("songs");
    m_songListTabImageBg->Object().SetParent(&Part("TabImageBgPos"), Keep::Local);
    m_songListTabImageBg->SetImageEnable(true);
}

void SongListWnd::OnClose() {
    DropPreviews();
    RenderSettings::Current().fog = true;
    UIRoot::ShowResourceBar(true);

    GameManager& manager = GameManager::Instance();
    // Both values are read before the cards are cleared, so they describe the list as the player
    // left it.
    manager.songListWnd_scrollViewSizeHeight = m_songScrollView->Rts().Height();
    manager.songListWnd_contentAnchorPos = m_songScrollView->Content().AnchoredPosition().y;
    m_songScrollView->ClearAllItems();
    m_songScrollViewMySong->ClearAllItems();
}

void SongListWnd::FadeClose(bool needClose, std::function<void()> fadeOverFunc) {
    DropPreviews();
    // Without an opening song RestoreOpeningSong does nothing, so from here on a quit leaves the
    // current song as it is.
    m_openingSong = nullptr;
    m_songCD->SetParticleActive(false);
    Group().SetBlocksHits(false);

    // UpdateSongNameText needs the window to exist, so it is opened first if it is missing.
    if (!PrepareWnd::Exist()) GlobalFunc::OpenWnd<PrepareWnd>();
    PrepareWnd::Instance().UpdateSongNameText();
    UIRoot::ShowResourceBar(true);
    Window::FadeClose(needClose, std::move(fadeOverFunc));
}

SongListTabImageBg& SongListWnd::TabImageBg() const { return *m_songListTabImageBg; }

// The song loader shows the banner a moment after the pre-run window, and a quick player is here by then.
void SongListWnd::HoldBackLateBanner() {
    if (!BannerIsShown()) return;
    // The late banner counts as one that was there before, so it too returns on closing.
    isPreShowBanner = true;
    AdsManager::Instance().HideBanner();
}

void SongListWnd::ShowWallet() { SetText("Wallet", MyDataManager::DiamondCount.Get()); }

void SongListWnd::SetScrollViewSize() {
    GameManager& manager = GameManager::Instance();
    // Reads the flag and clears it in one step. On the first opening there is no saved height to
    // apply.
    const bool reopened = !std::exchange(manager.IsFirstOpenSongListWnd, false);
    if (reopened) m_songScrollView->DragContent(manager.songListWnd_scrollViewSizeHeight);

    m_songScrollView->Rts().SetAnchorMin({0, kListBottomAnchor});
    m_songScrollView->Rts().SetOffsets({}, {});
}

void SongListWnd::BindTabs() {
    // Measured before MarkTab first changes the width, or the template's value would be lost.
    m_tabImageLenOri = Part<GuiRect>("TabImage").Width();
    BindClick("TabContent/Main", &SongListWnd::TabMainFunc);
    BindClick("TabContent/Hot", &SongListWnd::TabHotFunc);
    for (const SongListTab& tab : kTabs) {
        // The reference to the tab may be kept, as kTabs lives as long as the program. A toggle
        // that goes off is ignored; the one that goes on does the work.
        Part<ISongListTab>(tab.part).GetToggle().ValueChanged.Connect(*this, [this, &tab](bool isOn) {
            if (isOn) ChooseTab(tab);
        });
    }
}

// Shows the right list before filling it, then marks the tab and stores its code. My Songs has a
// list of its own; the other tabs share one, which is filled again on each change.
void SongListWnd::ChooseTab(const SongListTab& tab) {
    if (tab.code == kMySongsTab) {
        ShowList(*m_songScrollViewMySong, *m_songScrollView);
        FillMySongs();
    } else {
        ShowList(*m_songScrollView, *m_songScrollViewMySong);
        m_songScrollView->CreateScrollItems({"NormalSongCard", tab.code == kHotTab ? m_hotSongDatas : m_songDatas});
    }
    MarkTab(tab);
    GameManager::Instance().SongListTabNumber = tab.code;
}

void SongListWnd::MarkTab(const SongListTab& tab) {
    // Tabs are compared by address, so the argument must be an element of kTabs and not a copy.
    for (const SongListTab& other : kTabs) Part<ISongListTab>(other.part).SetAlpha(&other == &tab ? 1 : kIdleTabAlpha);

    const auto setWidth = [](GuiRect& rule, float width) { rule.SetSize({width, rule.Height()}); };
    // For the Hot tab the rules become 620 wide on the left and 1144 on the right; their heights
    // stay.
    setWidth(Part<GuiRect>("TabImage"), tab.leftRuleWidth.value_or(m_tabImageLenOri));
    setWidth(Part<GuiRect>("TabImage2"), tab.rightRuleWidth);
}

void SongListWnd::ShowList(CardList& shown, CardList& hidden) {
    // Takes over the top edge of the list being left, which is why it comes before the switch. If
    // that list is already hidden, the shown one keeps its own edge.
    if (hidden.Object().ActiveSelf()) shown.Rts().SetOffsetMax(hidden.Rts().OffsetMax());
    shown.Object().SetActive(true);
    hidden.Object().SetActive(false);
}

// Fills the list only; marking the tab and storing its code are left to ChooseTab, which the
// toggle calls.
void SongListWnd::TabMainFunc() {
    RefreshRedPoints();
    m_songScrollView->CreateScrollItems({"NormalSongCard", m_songDatas});
}

void SongListWnd::TabHotFunc() {
    // Opening the hot songs counts as having seen them, so the flag is cleared before the points
    // are redrawn.
    MyDataManager::SongListRedPoint.Set(false);
    RefreshRedPoints();
    m_songScrollView->CreateScrollItems({"NormalSongCard", m_hotSongDatas});
}

// Builds one list from four kinds of card: import entry, imported songs, favourites heading and
// favourites. The favourites are asked for on each call, so filling again picks up changed hearts.
void SongListWnd::FillMySongs() {
    m_songScrollViewMySong->CreateScrollItems({
        {"DIYSongLoadCard", Placeholder(kImportEntryId)},
        {"DIYSongCard", SongDataManager::GetDIYSongs()},
        {"FavoritesCard", Placeholder(kFavouritesHeadingId)},
        {"NormalSongCard", SongDataManager::Instance().GetTabSongs(SONGTYPE::FAVORITE)},
    });
}

void SongListWnd::CheckMySongOn() {
    // The stored tab code outlives the window, which always opens on its first tab.
    if (m_songScrollViewMySong->Object().ActiveSelf()) FillMySongs();
}

void SongListWnd::RefreshRedPoints() {
    if (PrepareWnd* home = PrepareWnd::Find()) home->RefreshSongRedPoint();
    SetShown("RedPoint", MyDataManager::SongListRedPoint.Get());
}

void SongListWnd::PlayCurrentMusic() {
    const SongPtr song = GameManager::Instance().CurrentSongData();
    if (!song) return;
    m_songCD->SetSongData(song.get());
    // The glow waits for StartPreview, because the old note times do not fit the new song.
    m_songListTabImageBg->CanUpdate = false;

    // The song that plays goes on until the new one starts, once its chart is in.
    m_preview.RenewLife();
    const auto loadChart = [this, song](int audioIndex) {
        // Left playing, the last song would sound under the disc of one that will never start.
        if (audioIndex == AssetLoader::kFailed) return SoundManager::Instance().StopMusic();
        // The chart's result is not looked at: the preview starts in either case, and ParseNotes
        // logs an error if there is no chart.
        NoteAssetManager::Instance().Preload({song->Note}, {m_preview, [this, song](int) { StartPreview(*song); }});
    };
    SoundAssetManager::Instance().Preload({song->File}, {m_preview, loadChart});
}

// The order matters: ParseNotes reads the chart stored just before, Seek searches the times it
// parsed, and only then may the glow run. ResumePreview starts the music and returns the second it
// starts from.
void SongListWnd::StartPreview(SongData& song) {
    GameManager::Instance().SongNoteAsset = NoteAssetManager::Instance().Load(song.Note);
    m_songListTabImageBg->ParseNotes();
    m_songListTabImageBg->Seek(ResumePreview(song));
    m_songListTabImageBg->CanUpdate = true;

    // The hidden list is updated as well, so its buttons are right when its tab is chosen.
    for (CardList* list : {m_songScrollView.Get(), m_songScrollViewMySong.Get()}) {
        list->SetAllCardNoPlay(song);
        list->SetNoContentItemPlayBtn(song);
    }
    if (SearchWnd* search = SearchWnd::Find()) search->SetScrollView();
}

// Gives up both kinds of waiting preview: the loads tied to m_preview and the one a card's button
// asked for.
void SongListWnd::DropPreviews() {
    m_preview.RenewLife();
    DropPendingPreview();
}

void SongListWnd::RememberOpeningSong() {
    GameManager& manager = GameManager::Instance();
    m_openingSong = manager.CurrentSongData();
    // Zero stands for no current song.
    manager.CurrentSceneSongId = m_openingSong ? m_openingSong->SongId : 0;
    m_songCD->SetSongData(m_openingSong.get());

    // The current song is stored, so a locked one left in a preview would be the next launch's level.
    UIRoot::Instance().Object().GetOrAdd<QuitWatcher>().onQuit = {*this, [this] { RestoreOpeningSong(); }};
}

void SongListWnd::RestoreOpeningSong() {
    if (!m_openingSong) return;
    // The flag is cleared while the previewed song is still the current one; after the next line
    // it could not be reached this way.
    if (const SongPtr current = GameManager::Instance().CurrentSongData()) current->IsPlay = false;
    GameManager::Instance().SetCurrentSongData(m_openingSong);
}

void SongListWnd::OnClickSearch() {
    GlobalFunc::OpenWnd<SearchWnd>();
    // Hidden and not closed, so the opening song, the banner flag and the chosen list are still
    // there after the search.
    Hide();
}

void SongListWnd::OnClickCD() {
    const SongPtr song = GameManager::Instance().CurrentSongData();
    // A locked song can be on the disc through its preview, but a tap starts a run only with an
    // unlocked one.
    if (song && song->IsUnLock()) GameManager::Instance().InitCurrentSongData(song);
}

void SongListWnd::OnClickClose() {
    GameManager& manager = GameManager::Instance();
    // Comes before the early return as well, so that neither way out leaves a previewed song as
    // the current one.
    RestoreOpeningSong();
    // After a failed load there is no level to go back to. The new load takes the list away.
    if (!manager.CompleteInitMp3) return manager.InitCurrentSongData(m_openingSong);

    Close();
    SoundManager::Instance().StopMusic();
    // Covers a banner that was up at opening as well as one held back later.
    if (isPreShowBanner) AdsManager::Instance().ShowBanner();
}

}  // namespace game
