#pragma once

#include <string>
#include <string_view>

#include "framework/tables/song_data.hpp"
#include "framework/tables/table_manager.hpp"

namespace game {

enum class SONGTYPE { NORMAL = 0, HOT = 2, FAVORITE = 3, DAILY = 4, DIFFICULT = 5 };

/// The queries over a table of songs. Lists are in file order unless they say otherwise, and hold no null.
class SongCatalogue : public Table<SongData> {
public:
    /// These log an error and answer null when there is no such song.
    SongPtr GetSongBySortId(int sortId) const;
    SongPtr GetSongByName(std::string_view name) const;

    SongList GetSongsBySortId() const;
    SongList GetSongsByType(int type) const;
    SongList GetHardSongs() const;
    SongList GetExpertSongs() const;

    /// The favourites, or the hot list of the player's language without `notShowSongData`. Other tabs are empty.
    SongList GetTabSongs(SONGTYPE type, const SongData* notShowSongData = nullptr) const;

    /// The song to propose after a run, or null. It is unlocked as a gift once every unlocked song has three stars.
    SongPtr GetNextMusic(const SongData& currentSongData) const;

    /// An unlocked song to go on with, or null.
    SongPtr GetNextUnlockSong(const SongData& currentSongData) const;

    /// Songs to recommend besides `sData`: the locked hot ones, else all locked ones, else the rest.
    SongList GetAllLockMusic(const SongData* sData) const;

    /// Today's song in the player's language, or null.
    SongPtr GetDailySong() const;

protected:
    /// Whether `GetNextMusic` may propose this song as the one that follows.
    virtual bool MayFollow(const SongData&) const { return true; }

private:
    void OperateData(SongData& song) override;
    SongList LockedHotSongs(const SongData* except) const;
};

}  // namespace game
