#pragma once

#include "framework/tables/table_manager.hpp"

/// The tables from which a chart's numbers become a level.
namespace game {

/// A kind of road piece.
struct RoadData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<RoadData>& needs);
    int Key() const override { return RoadId; }

    /// Must equal the row's position in the file, counted from 1.
    int RoadId = 0;

    /// The piece's template.
    std::string path;

    /// The name that is reported when the player dies on it.
    std::string RoadType;

    /// 1 if the piece also takes the chart rows just before its start and after its end.
    int IsLink = 0;
};

/// A pick-up or an obstacle.
struct ItemData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<ItemData>& needs);
    int Key() const override { return ItemId; }

    int ItemId = 0;

    /// Its worth in love points; an obstacle costs some.
    int ItemNum = 0;

    /// The id of a `ModelData` row.
    int Model = 0;

    /// The effect that plays when it is hit.
    std::string EffectNode;
    std::string Param;

    /// Whether the magnet (xitieshi) attracts it.
    int XitieshiActive = 0;

    /// The name that is reported when the player dies on it.
    std::string ObstacleType;

    /// 1 if it belongs on a side lane.
    int isLeftRightPos = 0;
};

/// A multiplier box of the level's end. The rows stand in ascending `Charm`.
struct GameEndConfigData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<GameEndConfigData>& needs);
    int Key() const override { return Id; }

    int Id = 0;

    /// The love value above which a run earns this row, and the row's multiplier.
    int Charm = 0;
    int bet = 0;
};

class RoadDataManager final : public GroupedTableManager<RoadData, RoadDataManager> {
public:
    std::string TableName() const override;
    std::string NameBeforeChannel() const override { return "road"; }
};

class ItemDataManager final : public GroupedTableManager<ItemData, ItemDataManager> {
public:
    std::string TableName() const override;
    std::string NameBeforeChannel() const override { return "item"; }
};

class GameEndConfigDataManager final : public GroupedTableManager<GameEndConfigData, GameEndConfigDataManager> {
public:
    std::string TableName() const override { return "GameEndConfig"; }
};

}  // namespace game
