/*
 * Puts a song's name, author and cover into a window, and reports a page view together with the
 * song's id, name and progress.
 */
#include "screens/song_caption.hpp"

#include "content/sprite_manager.hpp"
#include "engine/gui/image.hpp"
#include "engine/gui/text.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {

void ShowSongCaption(const View& window, const SongData& song) {
    window.Part<Text>("SongNameTxt").SetPlayerText(song.Name);
    // Unlike the name, the author and the cover are optional: a window without these controls
    // skips them.
    if (SceneObject* author = window.Control("AuthorTxt")) author->Require<Text>().SetPlayerText(song.Author);
    if (SceneObject* cover = window.Control("SongCover")) {
        SpriteManager::Instance().SetCoverImage(cover->Require<Image>(), song.Cover);
    }
}

void ReportSongPage(std::string_view page, const SongData& song) {
    AnalyticHelper::SetPageShow(page, {{"song_id", song.SongId}, {"song_name", song.Name}, {"process", song.process}});
}

}  // namespace game
