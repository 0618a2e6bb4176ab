#pragma once

#include "framework/tables/table_manager.hpp"

namespace game {

/// What the player gets for reaching a level.
struct RewardData final : ITableItem {
    /// The values of `reward_type`.
    static constexpr int kDiamonds = 1, kClothes = 2, kHair = 3;

    void Fields(FieldList& fields);
    static void Needs(TableNeeds<RewardData>& needs);
    int Key() const override { return lv; }

    /// Whether it has been collected.
    bool IsUnLock() const;
    void SetIsUnLock(bool value);

    int lv = 0;
    int reward_type = 0;

    /// The row of clothes or hair, or else the diamonds.
    int reward_id = 0;
    int amount = 0;

    /// 1 if it is collected through a rewarded ad.
    int adv = 0;
    std::string page;
    float scale = 0;
    float y = 0;
};

class RewardDataManager final : public TableManager<RewardData, RewardDataManager> {
public:
    std::string TableName() const override { return AfterLoggingChannel("RewardData"); }
    const Rows<RewardData>& RewardDadas() const { return GetAllItem(); }
};

}  // namespace game
