#pragma once

#include "framework/tables/song_data.hpp"
#include "ui/windows/window.hpp"

namespace game {

class CardList;
class SongCD;
class SongListTabImageBg;
struct SongListTab;

/// The catalogue: tabs of song cards above a disc that shows the current song. A previewed song is the current one
/// until the list is left, when the song that it opened with comes back.
class SongListWnd final : public Window<SongListWnd> {
public:
    /// Plays the current song as a preview, from where it was paused, once its audio and chart are loaded.
    void PlayCurrentMusic();

    /// Reads the imported songs and the favourites again, if theirs is the chosen tab.
    void CheckMySongOn();

    /// A song has started to load: the list stops taking taps, and fades to the pre-run window.
    void FadeClose(bool needClose = true, std::function<void()> fadeOverFunc = {}) override;

    /// The glow behind the tabs, which flashes with the preview's notes.
    SongListTabImageBg& TabImageBg() const;

private:
    void OnOpen() override;
    void OnClose() override;
    void OnActive() override;

    void HoldBackLateBanner();
    void ShowWallet();
    void SetScrollViewSize();

    void BindTabs();
    void ChooseTab(const SongListTab& tab);
    void MarkTab(const SongListTab& tab);
    void ShowList(CardList& shown, CardList& hidden);
    void TabMainFunc();
    void TabHotFunc();
    void FillMySongs();
    void RefreshRedPoints();

    void StartPreview(SongData& song);
    void DropPreviews();
    void RememberOpeningSong();
    void RestoreOpeningSong();

    void OnClickSearch();
    void OnClickCD();
    void OnClickClose();

    Handle<CardList> m_songScrollView;
    Handle<CardList> m_songScrollViewMySong;
    Handle<SongCD> m_songCD;
    Handle<SongListTabImageBg> m_songListTabImageBg;

    SongList m_songDatas;
    SongList m_hotSongDatas;

    /// The row itself, because no table can give an imported song back by its id. Null once a load has begun.
    SongPtr m_openingSong;

    /// Owns the loads of the preview that is about to play.
    Owner m_preview;
    float m_tabImageLenOri = 0;
    bool isPreShowBanner = false;
};

}  // namespace game
