#include "framework/tables/table_checks.hpp"

#include <map>

#include "framework/tables/actor_data.hpp"
#include "framework/tables/background_data.hpp"
#include "framework/tables/channel_data.hpp"
#include "framework/tables/global_data.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/model_data.hpp"
#include "framework/tables/outfit_data.hpp"
#include "framework/tables/reward_data.hpp"
#include "framework/tables/song_config.hpp"
#include "framework/tables/song_data.hpp"

namespace game::TableChecks {

namespace {

using Vet = void (*)(const std::string&);

/// Each table by its file name, and how its rows are read, one reader to each kind of row.
const std::map<std::string, Vet>& RowsOf() {
    static const std::map<std::string, Vet> kRowsOf{
        {"Channel", Table<ChannelData>::Vet},
        {"Global", Table<GlobalData>::Vet},
        {"songdata", Table<SongData>::Vet},
        {"songdata_es", Table<SongData>::Vet},
        {"songdata_pt", Table<SongData>::Vet},
        {"songdata_ru", Table<SongData>::Vet},
        {"HotSongData", Table<HotSongData>::Vet},
        {"config", Table<SongConfig>::Vet},
        {"config_xinwanfa", Table<SongConfig>::Vet},
        {"ActorData", Table<ActorData>::Vet},
        {"ActorCloth", Table<ActorClothData>::Vet},
        {"ActorHair", Table<ActorHairData>::Vet},
        {"ActorHairColor", Table<ActorHairColorData>::Vet},
        {"ActorSurfer", Table<ActorSurferData>::Vet},
        {"BackgroundData", Table<BackgroundData>::Vet},
        {"RewardData", Table<RewardData>::Vet},
        {"GameEndConfig", Table<GameEndConfigData>::Vet},
        {"road", Table<RoadData>::Vet},
        {"item", Table<ItemData>::Vet},
        {"model", Table<ModelData>::Vet},
    };
    return kRowsOf;
}

}  // namespace

bool Check(const std::string& name) {
    // By file name, not through the managers: naming some of them settles the player's channel.
    const auto rows = RowsOf().find(name);
    if (rows == RowsOf().end()) return false;
    rows->second(name);
    return true;
}

bool SameKind(const std::string& name, const std::string& other) {
    // The hot songs are a catalogue of songs: only their ids are held at start-up, as no flow reads them, but a channel
    // that reads them in place of its catalogue holds them to all that a song needs.
    const auto kind = [](const std::string& table) { return table == "HotSongData" ? "songdata" : table; };
    const auto rows = RowsOf().find(kind(name));
    const auto otherRows = RowsOf().find(kind(other));
    return rows == RowsOf().end() || otherRows == RowsOf().end() || rows->second == otherRows->second;
}

}  // namespace game::TableChecks
