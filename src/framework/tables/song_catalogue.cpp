/*
 * Answers queries over the table of songs: lookups by one field, filtered or sorted lists, and the
 * choice of the next, recommended and daily songs. Sorting and filtering work on copies of the
 * list, so the table keeps its own order. The songs themselves are reached through pointers, so
 * the unlocking in GetNextMusic changes the table's own song. Hot and daily songs come from the
 * configuration row for the player's language.
 */
#include "framework/tables/song_catalogue.hpp"

#include <algorithm>

#include "framework/dates.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/song_config.hpp"

namespace game {
namespace {

constexpr int kAllStars = 3;
constexpr float kDefaultPreviewStartSeconds = 1;
constexpr float kDefaultPreviewEndSeconds = 20;

// The predicate receives a reference, so the list must hold no null.
SongPtr First(const SongList& songs, const auto& matches) {
    const auto match = std::ranges::find_if(songs, [&](const SongPtr& song) { return matches(*song); });
    return match == songs.end() ? nullptr : *match;
}

// The list is taken by value, so erasing from it leaves the caller's list alone and keeps the
// order of what remains.
SongList Where(SongList songs, const auto& matches) {
    std::erase_if(songs, [&](const SongPtr& song) { return !matches(*song); });
    return songs;
}

std::shared_ptr<SongConfig> PlayersConfig() {
    return SongConfigManager::Instance().GetItem(MyDataManager::Language.Get());
}

std::vector<int> HotIds() {
    const auto config = PlayersConfig();
    // Without a configuration there are simply no hot songs: the hot tab is empty, and
    // GetAllLockMusic goes on to its other choices.
    return config ? config->GetHotList() : std::vector<int>{};
}

bool MayRecommend(const SongData& song, const SongData* except) {
    return song.UnlockType != SongData::kHidden && !(except && except->SongId == song.SongId);
}

}  // namespace

SongPtr SongCatalogue::GetSongBySortId(int sortId) const {
    SongPtr match = First(GetAllItem(), [&](const SongData& song) { return song.SortId == sortId; });
    if (!match) GameLog::Error("No such song sortId:   {0}", sortId);
    return match;
}

SongPtr SongCatalogue::GetSongByName(std::string_view name) const {
    SongPtr match = First(GetAllItem(), [&](const SongData& song) { return song.Name == name; });
    if (!match) GameLog::Error("No such song named:   {0}", name);
    return match;
}

SongList SongCatalogue::GetSongsBySortId() const {
    SongList songs = GetAllItem();
    // A stable sort keeps songs with equal SortId in file order.
    std::ranges::stable_sort(songs, {}, &SongData::SortId);
    return songs;
}

SongList SongCatalogue::GetSongsByType(int type) const {
    return Where(GetAllItem(), [&](const SongData& song) { return song.UnlockType == type; });
}

SongList SongCatalogue::GetHardSongs() const {
    return Where(GetAllItem(), [](const SongData& song) { return song.Hard == 2; });
}

SongList SongCatalogue::GetExpertSongs() const {
    return Where(GetAllItem(), [](const SongData& song) { return song.Hard == 3; });
}

SongList SongCatalogue::GetTabSongs(SONGTYPE type, const SongData* notShowSongData) const {
    if (type == SONGTYPE::FAVORITE) return Where(GetAllItem(), [](const SongData& song) { return song.Fevorite(); });
    if (type != SONGTYPE::HOT) return {};

    SongList songs;
    for (const int id : HotIds()) {
        // An id that this table lacks is dropped without a log entry. An id listed twice appears
        // twice here, unlike in LockedHotSongs.
        if (ContainsItem(id) && !(notShowSongData && notShowSongData->SongId == id)) songs.push_back(GetItem(id));
    }
    return songs;
}

SongPtr SongCatalogue::GetNextMusic(const SongData& currentSongData) const {
    const SongList songs = GetSongsBySortId();
    const int current = currentSongData.SortId;
    // The list is sorted, so the first match is the nearest one above: after SortId 3, with 5 and
    // 8 to follow, it is 5 unless MayFollow refuses it.
    if (SongPtr next = First(songs, [&](const SongData& song) { return song.SortId > current && MayFollow(song); })) {
        const auto lacksStars = [](const SongData& song) { return song.IsUnLock() && song.StarNum() < kAllStars; };
        // The test covers the whole table, the current song included. A single unlocked song with
        // two stars is enough to hold the gift back.
        if (!First(songs, lacksStars)) next->SetIsUnLock(true);
        return next;
    }
    // With nothing left above, the search starts again from the lowest SortId. MayFollow is not
    // asked here, and no song is unlocked.
    return First(songs,
                 [&](const SongData& song) { return song.SortId != current && song.LockType() != LOCKTYPE::DIAMOND; });
}

SongPtr SongCatalogue::GetNextUnlockSong(const SongData& currentSongData) const {
    const int current = currentSongData.SortId;
    const SongList others =
        Where(GetSongsBySortId(), [&](const SongData& song) { return song.SortId != current && song.IsUnLock(); });
    // An unlocked song further on comes first. If there is none, all the others lie below the
    // current one, and a song not yet entered is preferred to the lowest.
    if (SongPtr later = First(others, [&](const SongData& song) { return song.SortId > current; })) return later;
    if (SongPtr unplayed = First(others, [](const SongData& song) { return !song.IsEntered(); })) return unplayed;
    return others.empty() ? nullptr : others.front();
}

SongList SongCatalogue::GetAllLockMusic(const SongData* sData) const {
    if (SongList hot = LockedHotSongs(sData); !hot.empty()) return hot;
    const SongList others = Where(GetSongsBySortId(), [&](const SongData& song) { return MayRecommend(song, sData); });
    const SongList locked = Where(others, [](const SongData& song) { return !song.IsUnLock(); });
    // Unlocked songs are returned only when no song that may be recommended is still locked.
    return locked.empty() ? others : locked;
}

SongPtr SongCatalogue::GetDailySong() const {
    const auto config = PlayersConfig();
    // A day beyond the end of the daily list yields the id 0, which is looked up like any other.
    return config ? GetItem(config->GetDailySong(DayOfWeek(WallClock::Local()))) : nullptr;
}

void SongCatalogue::OperateData(SongData& song) {
    // A 0 counts as not set, for the start and the end separately: a song with 0 and 35 is
    // previewed from 1 to 35 seconds.
    if (song.TryStart == 0) song.TryStart = kDefaultPreviewStartSeconds;
    if (song.TryEnd == 0) song.TryEnd = kDefaultPreviewEndSeconds;
}

SongList SongCatalogue::LockedHotSongs(const SongData* except) const {
    SongList songs;
    for (const int id : HotIds()) {
        // The configuration may list ids that this table lacks, so the result is tested before
        // use. Such an id is logged and skipped, and the remaining ids are still considered.
        const SongPtr song = GetItem(id);
        if (!song) {
            GameLog::Error("热门歌曲获取为空，id={0},国家={1}", id, MyDataManager::Language.Get());
        } else if (!song->IsUnLock() && MayRecommend(*song, except) && std::ranges::count(songs, song) == 0) {
            songs.push_back(song);
        }
    }
    return songs;
}

}  // namespace game
