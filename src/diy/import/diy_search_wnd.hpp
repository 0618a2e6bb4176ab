#pragma once

#include <string_view>

#include "framework/tables/song_data.hpp"
#include "ui/windows/window.hpp"

namespace game {

class CardList;

/// Lists the audio files of the player's music folder, filtered by what they type. A card leads to the confirmation.
class DIYSearchWnd final : public Window<DIYSearchWnd> {
public:
    /// The files whose names hold any of the words, in the order of the scan.
    void Search(std::string_view str);

    /// One row to a listed file; its `Name` is the file's path.
    const SongList& MatchList() const { return matchList; }

private:
    void OnOpen() override;
    void OnClose() override;

    SongList matchList;
    Handle<CardList> scroll;
};

}  // namespace game
