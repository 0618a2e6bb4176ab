#pragma once

#include <string>

#include "framework/tables/model_data.hpp"
#include "framework/tables/ownership.hpp"
#include "framework/tables/table_manager.hpp"

namespace game {

/// How a piece of clothing, a hair style or a board is unlocked.
enum class EUnLockType { None, Open, Diamond, ADS };

/// Something the rider wears or rides, and whether the player owns it.
struct OutfitData : ITableItem {
    void Fields(FieldList& fields);
    int Key() const override { return Id; }

    EUnLockType UnLockType() const { return static_cast<EUnLockType>(LockType); }

    /// Every unlock, even a repeated one, raises the kind's counter.
    bool IsUnLock() const;
    void SetIsUnLock(bool value);

    int Id = 0;

    /// The id of a `ModelData` row.
    int Model = 0;

    /// The name of this piece's object on the rider.
    std::string Node;

    /// An `EUnLockType`, and the price in diamonds.
    int LockType = 0;
    int LockNum = 0;
    std::string icon;

protected:
    OutfitData(const char* keyPrefix, const char* counter) : m_keyPrefix(keyPrefix), m_counter(counter) {}

    /// What every table of outfits needs.
    template <class Row>
    static void OutfitNeeds(TableNeeds<Row>& needs) {
        // The store makes a cell for every outfit of a tab when it opens; the tables ship with eight rows each.
        constexpr size_t kMostOutfits = 500;
        needs.AtMostRows(kMostOutfits);
        needs.Key(&Row::Id).Required(&Row::Model);
        needs.Required(&Row::LockType);
        needs.Required(&Row::LockNum);
        needs.Names(&Row::Model, ModelDataManager::Has, "model");
        needs.OneOf(&Row::LockType, {0, 1, 2, 3}).Within(&Row::LockNum, 0, 1'000'000);
        // The rider wears the objects that it names: without one, a new player's rider would go without a body.
        needs.Text(&Row::Node, 100, true).Text(&Row::icon, 100);
    }

private:
    const char* m_keyPrefix;
    const char* m_counter;
};

struct ActorClothData final : OutfitData {
    ActorClothData() : OutfitData("SkinId", kTotalSongs) {}
    static void Needs(TableNeeds<ActorClothData>& needs) {
        OutfitNeeds(needs);
        needs.KeepsShippedRows();
    }
};

struct ActorHairData final : OutfitData {
    ActorHairData() : OutfitData("HairId", kTotalSongs) {}
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<ActorHairData>& needs);

    /// The id of the `ActorHairColorData` row that the style starts with.
    int DefColor = 1;
};

struct ActorSurferData final : OutfitData {
    ActorSurferData() : OutfitData("SurferId", kTotalSurfers) {}
    static void Needs(TableNeeds<ActorSurferData>& needs) { OutfitNeeds(needs); }
};

struct ActorHairColorData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<ActorHairColorData>& needs);
    int Key() const override { return Id; }

    /// One more than the position of the colour's material on the rider.
    int Id = 0;
    std::string Color;
};

class ActorClothDataManager final : public GroupedTableManager<ActorClothData, ActorClothDataManager> {
public:
    std::string TableName() const override { return "ActorCloth"; }
    static bool Has(int id) { return Instance().ContainsItem(id); }
    const Rows<ActorClothData>& SkinDatas() const { return GetAllItem(); }
    const RowsByKey<ActorClothData>& SkinDataDic() const { return mGroups; }
};

class ActorHairDataManager final : public GroupedTableManager<ActorHairData, ActorHairDataManager> {
public:
    std::string TableName() const override { return "ActorHair"; }
    static bool Has(int id) { return Instance().ContainsItem(id); }
    const Rows<ActorHairData>& OriginHairDatas() const { return GetAllItem(); }
    const RowsByKey<ActorHairData>& OriginHairDataDic() const { return mGroups; }
};

class ActorSurferDataManager final : public GroupedTableManager<ActorSurferData, ActorSurferDataManager> {
public:
    std::string TableName() const override { return "ActorSurfer"; }
    const Rows<ActorSurferData>& SurferDatas() const { return GetAllItem(); }
    const RowsByKey<ActorSurferData>& SurferDataDic() const { return mGroups; }
};

class ActorHairColorDataManager final : public GroupedTableManager<ActorHairColorData, ActorHairColorDataManager> {
public:
    std::string TableName() const override { return "ActorHairColor"; }
    static bool Has(int id) { return Instance().ContainsItem(id); }
};

/// The older tables of clothes and hair. A row is owned together with the newer row of the same id.
class SkinDataManager final : public GroupedTableManager<ActorClothData, SkinDataManager> {
public:
    std::string TableName() const override { return AfterLoggingChannel("SkinData"); }
};

class HairDataManager final : public GroupedTableManager<ActorHairData, HairDataManager> {
public:
    std::string TableName() const override { return AfterLoggingChannel("HairData"); }
};

}  // namespace game
