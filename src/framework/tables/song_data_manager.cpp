/*
 * Chooses which catalogue to load, builds rows for songs imported from the device, and picks the
 * song to offer or to play next. The catalogue's name comes from the device's language and the
 * player's choice, and then passes through the channel's replacement. Imported rows are built anew
 * from their saved records at each call and are not added to the catalogue. The picking functions
 * fall back on one another, from a recommendation to the next song to the first, so they give null
 * only for an empty catalogue.
 */
#include "framework/tables/song_data_manager.hpp"

#include <algorithm>
#include <set>

#include "engine/device/device.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/global_func.hpp"
#include "framework/my_data_manager.hpp"

namespace game {
namespace {

/// A device in one of these languages gets its catalogue whatever the player has chosen. `logged` where the table is
/// named for a load.
std::string CatalogueOfLanguage(bool logged = true) {
    const std::string device = Device::SystemLanguage();
    const std::string chosen = MyDataManager::Language.Get();
    if (device == "Portuguese") return "songdata_pt";
    if (device == "Russian") return "songdata_ru";
    // The order settles a disagreement: a Portuguese device with Spanish chosen has already
    // returned "songdata_pt", while a Spanish device keeps "songdata_es" even if Portuguese is
    // chosen.
    if (device == "Spanish" || chosen == "Spanish") return "songdata_es";
    if (chosen == "Portuguese") return "songdata_pt";
    if (chosen != "Russian") return "songdata";
    // Reached only when Russian is chosen on a device in none of the three languages. A load asks
    // for the name both before and after the channel's replacement, and the flag keeps the first
    // from repeating this entry.
    if (logged) Log::Error("RussianSongdata");
    return "songdata_ru";
}

SongPtr FirstLocked(const SongList& songs) {
    const auto match = std::ranges::find_if(songs, [](const SongPtr& song) { return !song->IsUnLock(); });
    return match == songs.end() ? nullptr : *match;
}

}  // namespace

std::string SongDataManager::TableName() const {
    // The channel goes to the log first, before anything that choosing the catalogue logs.
    AfterLoggingChannel({});
    return GlobalFunc::GetTabeleForChannel(CatalogueOfLanguage());
}

// `Reload` compares this with `TableName()`: if they differ, the table is a channel's variant, and
// this one is read when the variant gives no rows.
std::string SongDataManager::NameBeforeChannel() const { return CatalogueOfLanguage(false); }

void SongDataManager::ScanningSongs() {
    songsDIY.clear();
    std::set<std::string> names;
    for (const std::string& path : Device::ScanAudioFiles()) {
        // Only the first file of each name is kept: of "a/tune.mp3" and "b/tune.ogg", the second
        // is dropped.
        if (names.insert(StemOf(path)).second) songsDIY.emplace_back(StemOf(path), path);
    }
}

SongList SongDataManager::GetDIYSongs() {
    if (!Device::HasStoragePermission()) return {};
    CreateFolders(DIYData::NotesFolder());
    SongList songs;
    for (const std::string& path : ListFiles(DIYData::NotesFolder())) songs.push_back(GetOneDIYData(path));
    return songs;
}

SongPtr SongDataManager::GetOneDIYData(const std::string& notePath) {
    DIYData record;
    record.GetFromPresis(StemOf(notePath));
    return CreatOneDIYData(record);
}

// Fields not set here keep their defaults. `UnlockType` stays 0, so an imported song is open
// without any stored ownership.
SongPtr SongDataManager::CreatOneDIYData(const DIYData& diydata) {
    const auto song = std::make_shared<SongData>();
    song->SongId = diydata.songId;
    song->Name = diydata.songName;
    song->RunSpeed = diydata.speed;
    song->Note = diydata.noteName;
    song->SceneOriginalColor = 1;
    song->Snowflake = "0_0";
    song->File = diydata.audioPath;
    // This writes to storage under a key made of `SongId`, so the id must be set first. Building
    // the row again resets the stored value to 0.
    song->SetHasHardModeToPlay(0);
    return song;
}

SongPtr GlobalFunc::GetRecommendedMusic() {
    const SongDataManager& catalogue = SongDataManager::Instance();
    if (SongPtr daily = catalogue.GetDailySong(); daily && !daily->IsUnLock()) return daily;
    if (SongPtr hot = FirstLocked(catalogue.GetTabSongs(SONGTYPE::HOT))) return hot;
    if (SongPtr any = FirstLocked(catalogue.GetSongsBySortId())) return any;
    // The last song played may not be in the catalogue, as with an imported one; the first song is
    // then given.
    const SongPtr last = catalogue.GetItem(MyDataManager::LastPlaySongId.Get());
    return last ? GetNextSong(*last) : GetFirstSong(catalogue.GetAllItem());
}

SongPtr GlobalFunc::GetNextSong(const SongData& sData) {
    const SongList& songs = SongDataManager::Instance().GetAllItem();
    for (const SongPtr& song : songs) {
        // The list's own order decides which match is found, so this is the nearest following song
        // only if the list is sorted as `SortsBefore` sorts.
        if (song->UnlockType != SongData::kHidden && sData.SortsBefore(*song) && song->IsUnLock()) return song;
    }
    return GetFirstSong(songs);
}

SongPtr GlobalFunc::GetFirstSong(const SongList& songList) {
    if (!songList.empty()) return songList.front();
    Log::Error("GetFirstSong 获取失败");
    return nullptr;
}

}  // namespace game
