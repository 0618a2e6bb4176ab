#include "framework/tables/level_tables.hpp"

#include "engine/core/fields.hpp"
#include "framework/global_func.hpp"
#include "framework/tables/model_data.hpp"

namespace game {

void RoadData::Fields(FieldList& fields) {
    fields("RoadId", RoadId)("path", path)("RoadType", RoadType)("IsLink", IsLink);
}

void RoadData::Needs(TableNeeds<RoadData>& needs) {
    needs.Key(&RoadData::RoadId).KeepsShippedRows().Required(&RoadData::path);
    needs.Text(&RoadData::RoadType, 64).OneOf(&RoadData::IsLink, {0, 1});
    // Charts pick a piece by its position, so a row out of place would stand for another piece.
    needs.Row([](const RoadData& row, size_t index) -> std::optional<std::string> {
        if (row.RoadId != static_cast<int>(index) + 1)
            return "has the id " + std::to_string(row.RoadId) + " out of place";
        if (!HasTemplate(row.path)) return "names no template \"" + row.path + "\"";
        return std::nullopt;
    });
}

void ItemData::Needs(TableNeeds<ItemData>& needs) {
    needs.Key(&ItemData::ItemId).KeepsShippedRows().Required(&ItemData::Model);
    needs.Names(&ItemData::Model, ModelDataManager::Has, "model");
    needs.Within(&ItemData::ItemNum, -1000, 1000).OneOf(&ItemData::XitieshiActive, {0, 1});
    needs.OneOf(&ItemData::isLeftRightPos, {0, 1});
    needs.Text(&ItemData::EffectNode, 100).Text(&ItemData::Param, 100).Text(&ItemData::ObstacleType, 64);
}

void GameEndConfigData::Needs(TableNeeds<GameEndConfigData>& needs) {
    needs.Key(&GameEndConfigData::Id).Required(&GameEndConfigData::Charm);
    needs.Required(&GameEndConfigData::bet);
    needs.Within(&GameEndConfigData::Charm, 0, 1'000'000).Within(&GameEndConfigData::bet, 1, 100);
    needs.Ascending(&GameEndConfigData::Charm);
    // Each row is a box of the run-out, and the boxes are built one a frame before a level shows: thousands of rows
    // would hold every start for minutes. A multiplier goes no higher than 100, nor need the rows.
    needs.AtMostRows(100);
}

void ItemData::Fields(FieldList& fields) {
    fields("ItemId", ItemId)("ItemNum", ItemNum)("Model", Model)("EffectNode", EffectNode)("Param", Param);
    fields("XitieshiActive", XitieshiActive)("ObstacleType", ObstacleType)("isLeftRightPos", isLeftRightPos);
}

void GameEndConfigData::Fields(FieldList& fields) { fields("Id", Id)("Charm", Charm)("bet", bet); }

std::string RoadDataManager::TableName() const { return GlobalFunc::GetTabeleForChannel("road"); }
std::string ItemDataManager::TableName() const { return GlobalFunc::GetTabeleForChannel("item"); }

}  // namespace game
