#include "framework/tables/level_tables.hpp"

#include "engine/core/fields.hpp"
#include "framework/global_func.hpp"

namespace game {

void RoadData::Fields(FieldList& fields) {
    fields("RoadId", RoadId)("path", path)("RoadType", RoadType)("IsLink", IsLink);
}

void ItemData::Fields(FieldList& fields) {
    fields("ItemId", ItemId)("ItemNum", ItemNum)("Model", Model)("EffectNode", EffectNode)("Param", Param);
    fields("XitieshiActive", XitieshiActive)("ObstacleType", ObstacleType)("isLeftRightPos", isLeftRightPos);
}

void GameEndConfigData::Fields(FieldList& fields) { fields("Id", Id)("Charm", Charm)("bet", bet); }

std::string RoadDataManager::TableName() const { return GlobalFunc::GetTabeleForChannel("road"); }
std::string ItemDataManager::TableName() const { return GlobalFunc::GetTabeleForChannel("item"); }

}  // namespace game
