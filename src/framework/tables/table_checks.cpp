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

bool Check(const std::string& name) {
    // By file name, not through the managers: naming some of them settles the player's channel.
    static const std::map<std::string, void (*)(const std::string&)> kRowsOf{
        {"Channel", Table<ChannelData>::Vet},
        {"Global", Table<GlobalData>::Vet},
        {"songdata", Table<SongData>::Vet},
        {"songdata_es", Table<SongData>::Vet},
        {"songdata_pt", Table<SongData>::Vet},
        {"songdata_ru", Table<SongData>::Vet},
        {"HotSongData", Table<SongData>::Vet},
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
    const auto rows = kRowsOf.find(name);
    if (rows == kRowsOf.end()) return false;
    rows->second(name);
    return true;
}

}  // namespace game::TableChecks
