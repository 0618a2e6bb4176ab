#pragma once

#include "framework/tables/song_data.hpp"
#include "ui/items/ui_scroll_view_item.hpp"

namespace game {

/// The first card of the player's own songs: a rewarded ad opens the search of their music folder.
class DIYSongLoadCard final : public UIScrollViewItem {
private:
    void Initialize() override;
    void OnClickAd();
    static void OnRewarded();
};

/// A file of the music folder in the search, or an imported song in the song list.
class DIYSongCard final : public UIScrollViewItem {
private:
    void Initialize() override;
    void OnSetTableItem() override;

    /// In the search: asks to confirm the import.
    void OnClickSelf();

    /// In the song list: plays the imported song.
    void OnClickPlayBtn();

    SongPtr m_songData;
};

}  // namespace game
