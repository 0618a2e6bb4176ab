/*
 * Loads a text as one of sixteen game tables and then runs lookups on the rows that it gave.
 * `LoadTable` turns a number into a manager type, `Load` builds that manager with the text in
 * place of its own table, and the `Query` helpers walk its getters. A `FormatError`, from the
 * parse or from a query, ends the load quietly; other exceptions pass through to the caller.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/numbers.hpp"
#include "framework/tables/actor_data.hpp"
#include "framework/tables/background_data.hpp"
#include "framework/tables/channel_data.hpp"
#include "framework/tables/global_data.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/model_data.hpp"
#include "framework/tables/outfit_data.hpp"
#include "framework/tables/reward_data.hpp"
#include "framework/tables/song_config.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "fuzz/fuzz_input.hpp"

namespace fuzz::tables {

using namespace game;

/// Every table but the one under test is the built-in one.
template <class Manager>
inline void Load(std::string_view text, void (*query)(Manager&) = nullptr) {
    Manager manager;
    const std::string name = manager.TableName();
    // Goes by the name that the manager itself reports, so a different table that is asked for
    // meanwhile still comes from the assets. The source has to be set before `OnInstanceCreated`.
    TableParser::SetTextSource([&](const std::string& table) -> std::optional<std::string> {
        if (table == name) return std::string(text);
        return engine::Resources::Read("tables/" + table);
    });
    try {
        manager.OnInstanceCreated();
        if (query) query(manager);
    } catch (const FormatError&) {
    }
}

// Asks for the neighbours of each song in turn, which takes in the first row, the last row and a
// table of one row. The lists after the loop are asked for even if there are no songs.
inline void QuerySongs(SongCatalogue& songs) {
    for (const auto& song : songs.GetSongsBySortId()) {
        songs.GetNextMusic(*song);
        songs.GetNextUnlockSong(*song);
        songs.GetAllLockMusic(song.get());
        songs.GetSongByName(song->Note);
    }
    for (const SONGTYPE tab : {SONGTYPE::HOT, SONGTYPE::FAVORITE}) songs.GetTabSongs(tab);
    songs.GetHardSongs();
    songs.GetExpertSongs();
    songs.GetDailySong();
}

/// The draws are made only of a table with rows, as the game makes them.
inline void QueryChannels(ChannelDataManager& channels) {
    // These two calls and `ShowText` are made of a table without rows too.
    channels.GetChannel();
    channels.GetChannelData();
    if (!channels.GetAllItem().empty()) channels.DistributeChannelAgain(channels.DistributeChannel(0.5f), 0.99f);
    channels.ShowText();
}

// Takes its keys from the rows themselves. The number getters run on each row whatever its value
// is, so text that is no number reaches them as well.
inline void QueryGlobals(GlobalDataManager& globals) {
    for (const auto& row : globals.GetAllItem()) {
        globals.GetValue(row->id, "");
        globals.GetFloat(row->name, 0);
        globals.GetInt(row->name, 0);
    }
}

/// The tables that `LoadTable` can load, in the order of its choices.
inline constexpr std::array<std::string_view, 16> kNames = {
    "songdata",       "HotSongData", "Channel", "Global",       "ActorData", "BackgroundData",
    "RewardData",     "config",      "model",   "ActorCloth",   "ActorHair", "ActorSurfer",
    "ActorHairColor", "road",        "item",    "GameEndConfig"};

/// Loads the text as the table of that choice, by its manager, and makes the queries that the screens make of it.
inline void LoadTable(size_t choice, std::string_view text) {
    // The remainder keeps any byte in range: 35 % 16 is 3, the `Global` table. The cases match
    // `kNames` by position alone, so a new table needs its name and its case at the same index.
    switch (choice % kNames.size()) {
        case 0:
            // A function that takes `SongCatalogue&` does not convert to a pointer to one that
            // takes the derived manager, so a lambda passes the manager on.
            Load<SongDataManager>(
                text, +[](SongDataManager& songs) { QuerySongs(songs); });
            break;
        case 1:
            Load<HotSongDataManager>(
                text, +[](HotSongDataManager& songs) { QuerySongs(songs); });
            break;
        case 2: Load<ChannelDataManager>(text, QueryChannels); break;
        case 3: Load<GlobalDataManager>(text, QueryGlobals); break;
        case 4:
            Load<ActorDataManager>(
                text, +[](ActorDataManager& actors) {
                    actors.PlayerIdInUse();
                    actors.GetNextUnlockItem(1);
                    actors.GetNextUnlockItem(2);
                });
            break;
        case 5: Load<BackgroundDataManager>(text); break;
        case 6: Load<RewardDataManager>(text); break;
        case 7:
            Load<SongConfigManager>(
                text, +[](SongConfigManager& configs) { configs.GetItem("US"); });
            break;
        case 8: Load<ModelDataManager>(text); break;
        case 9: Load<ActorClothDataManager>(text); break;
        case 10: Load<ActorHairDataManager>(text); break;
        case 11: Load<ActorSurferDataManager>(text); break;
        case 12: Load<ActorHairColorDataManager>(text); break;
        case 13: Load<RoadDataManager>(text); break;
        case 14: Load<ItemDataManager>(text); break;
        case 15: Load<GameEndConfigDataManager>(text); break;
    }
}

}  // namespace fuzz::tables
