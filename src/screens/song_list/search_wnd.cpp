/*
 * Searches the song catalogue on each change of the text and lists the matches, followed by
 * popular suggestions. Search rebuilds the whole list each time. SetScrollView is called from
 * outside, once a preview starts, to bring the cards' play buttons in line with the current song.
 */
#include "screens/song_list/search_wnd.hpp"

#include "engine/gui/canvas_group.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/song_list/song_search.hpp"
#include "ui/lists/card_list.hpp"
#include "ui/root/ui_root.hpp"
#include "ui/widgets/search_box.hpp"

namespace game {

void SearchWnd::OnOpen() {
    WinStyle += WindowStyle::Background | WindowStyle::HideResources;
    UIRoot::ShowResourceBar(false);
    m_scroll = &Part<CardList>("ScrollViewPlus");

    BindSearchBox(*this, [this](std::string_view text) { Search(text); });
    BindClick("cancelRaycaster", &SearchWnd::OnClickClose);
    BindClick("CloseButton", &SearchWnd::OnClickClose);
    Search("");
}

void SearchWnd::OnClose() {
    m_scroll->ClearAllItems();
    // The song list keeps the bar hidden, and shows it when it goes itself.
    if (!SongListWnd::Exist()) UIRoot::ShowResourceBar(true);
}

void SearchWnd::FadeClose(bool needClose, std::function<void()> fadeOverFunc) {
    Group().SetInteractable(false);
    Window::FadeClose(needClose, std::move(fadeOverFunc));
}

void SearchWnd::Search(std::string_view text) {
    const SongDataManager& catalogue = SongDataManager::Instance();
    const SearchQuery query(text);
    SongList rows = FindSongs(query, catalogue.GetAllItem());
    // Picked before the suggestions are added below, while an empty list still means that nothing
    // matched. An empty query is tested first, so it is captioned as suggestions whatever
    // FindSongs returned.
    const char* caption = query.Empty() ? "search_suggestions" : rows.empty() ? "search_no_match" : "search_matches";
    SetTextKey("Caption", caption);

    const SongList suggestions = GetMostPopularList(catalogue.GetTabSongs(SONGTYPE::HOT), catalogue.GetAllItem());
    // Nothing is filtered out here, so a song that matches and is popular gets two cards.
    rows.insert(rows.end(), suggestions.begin(), suggestions.end());
    m_scroll->CreateScrollItems({"NormalSongCard", rows});
}

void SearchWnd::SetScrollView() {
    const SongPtr song = GameManager::Instance().CurrentSongData();
    if (!song) return;
    m_scroll->SetAllCardNoPlay(*song);
    m_scroll->SetNoContentItemPlayBtn(*song);
}

void SearchWnd::OnClickClose() {
    // Hearts may have been changed on the cards here, so an open My Songs list is filled again
    // before it comes back.
    if (SongListWnd* list = SongListWnd::Find()) list->CheckMySongOn();
    GlobalFunc::OpenWnd<SongListWnd>();
    Close();
}

}  // namespace game
