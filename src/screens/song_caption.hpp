#pragma once

#include "framework/tables/song_data.hpp"
#include "ui/view.hpp"

namespace game {

/// Fills a window's "SongNameTxt" and, if it has them, its "AuthorTxt" and "SongCover".
void ShowSongCaption(const View& window, const SongData& song);

/// Reports that a page about this song is shown, with how far its last run got.
void ReportSongPage(std::string_view page, const SongData& song);

}  // namespace game
