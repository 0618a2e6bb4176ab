/*
 * Fills a scrolling list with the audio files found by the scan and narrows it as the player
 * types. Opening starts the scan, hides the song list and the resource bar, and then runs one
 * search with an empty text to fill the list. Closing empties the rows and brings back the screen
 * underneath.
 */
#include "diy/import/diy_search_wnd.hpp"

#include "engine/scene/delay.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/song_list/song_search.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/lists/card_list.hpp"
#include "ui/root/ui_root.hpp"
#include "ui/widgets/search_box.hpp"

namespace game {

void DIYSearchWnd::OnOpen() {
    WinStyle += WindowStyle::Background | WindowStyle::HideResources;
    scroll = &Part<CardList>("ScrollViewPlus");
    SongDataManager::Instance().ScanningSongs();

    BindSearchBox(*this, [this](std::string_view text) { Search(text); });
    BindClick("cancelRaycaster", [this] { Close(); });
    BindClick("CloseButton", [this] { Close(); });

    // The list is laid out once the window stands.
    After(0, *this, [this] { Search(""); });
    AnalyticHelper::FireEvent("show_scanning", std::nullopt, {FireEventType::ShuShu});
    UIRoot::ShowResourceBar(false);
    if (SongListWnd* list = SongListWnd::Find()) list->Hide();
}

void DIYSearchWnd::OnClose() {
    scroll->ClearAllItems();
    // With a song list to go back to, that list is shown and the resource bar is not touched here.
    // The bar is switched on only when there is no such list.
    if (SongListWnd* list = SongListWnd::Find()) {
        list->Show();
        list->CheckMySongOn();
    } else {
        UIRoot::ShowResourceBar(true);
    }
}

void DIYSearchWnd::Search(std::string_view str) {
    const SearchQuery query(str);
    matchList.clear();
    for (const auto& [name, path] : SongDataManager::Instance().songsDIY) {
        if (!query.Matches(name)) continue;
        auto row = std::make_shared<SongData>();
        // The row carries the path and not the shown name, because a click on the card hands
        // `Name` on as the file to import.
        row->Name = path;
        matchList.push_back(std::move(row));
    }
    // An empty folder takes precedence: with no scanned files the caption says so whatever was
    // typed, and "diy_no_match" needs files of which none matched.
    SetTextKey("Caption", SongDataManager::Instance().songsDIY.empty() ? "diy_no_files"
                          : matchList.empty()                          ? "diy_no_match"
                                                                       : "diy_search_caption");
    scroll->CreateScrollItems({"DIYSongCard", matchList});
}

}  // namespace game
