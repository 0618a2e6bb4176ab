#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/tables/diy_data.hpp"
#include "framework/tables/song_catalogue.hpp"

namespace game {

/// The game's songs: the catalogue of the player's language and channel, and those imported from the device.
class SongDataManager final : public SongCatalogue, public Singleton<SongDataManager> {
public:
    std::string TableName() const override;
    std::string NameBeforeChannel() const override;

    /// Refills `songsDIY`.
    void ScanningSongs();

    /// A new row for each chart in `DIYData::NotesFolder`. Imported rows belong to no table: `GetItem` has none.
    static SongList GetDIYSongs();
    static SongPtr GetOneDIYData(const std::string& notePath);
    static SongPtr CreatOneDIYData(const DIYData& diydata);

    /// The device's audio files in the order found: the name without its extension, which is unique, and the path.
    std::vector<std::pair<std::string, std::string>> songsDIY;
};

/// A second catalogue, whose songs share their progress with the main one's. No flow makes it; were one to, its rows
/// would be held to all that a song needs, as a channel that reads them in place of its songs holds them, while the
/// start-up holds only their ids (`HotSongData`).
class HotSongDataManager final : public SongCatalogue, public Singleton<HotSongDataManager> {
public:
    std::string TableName() const override { return AfterLoggingChannel("HotSongData"); }

private:
    bool MayFollow(const SongData& song) const override { return song.LockType() != LOCKTYPE::DIAMOND; }
};

namespace GlobalFunc {

/// A locked song to offer: today's, else a hot one, else any. With none locked, the one after the last played.
SongPtr GetRecommendedMusic();

/// The first unlocked song that sorts after this one, else the first of the catalogue.
SongPtr GetNextSong(const SongData& sData);
SongPtr GetFirstSong(const SongList& songList);

}  // namespace GlobalFunc
}  // namespace game
