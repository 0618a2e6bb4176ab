#include "framework/tables/reward_data.hpp"

#include "engine/core/fields.hpp"
#include "framework/tables/outfit_data.hpp"
#include "framework/tables/ownership.hpp"

namespace game {

void RewardData::Fields(FieldList& fields) {
    fields("lv", lv)("reward_type", reward_type)("reward_id", reward_id)("amount", amount)("adv", adv);
    fields("page", page)("scale", scale)("y", y);
}

void RewardData::Needs(TableNeeds<RewardData>& needs) {
    needs.Key(&RewardData::lv).Required(&RewardData::reward_type);
    needs.Required(&RewardData::reward_id);
    needs.Required(&RewardData::amount);
    needs.OneOf(&RewardData::reward_type, {kDiamonds, kClothes, kHair}).Within(&RewardData::amount, 0, 1'000'000);
    needs.OneOf(&RewardData::adv, {0, 1}).Text(&RewardData::page, 100);
    // The level strip draws the reward's icon at this scale, which may turn it over; far larger, the icon would cover
    // the window. Its height may put it anywhere.
    needs.Within(&RewardData::scale, -10, 10);
    needs.Row([](const RewardData& row, size_t) -> std::optional<std::string> {
        if (row.reward_type == kClothes && !ActorClothDataManager::Has(row.reward_id)) return "names no clothes";
        if (row.reward_type == kHair && !ActorHairDataManager::Has(row.reward_id)) return "names no hair";
        return std::nullopt;
    });
}

bool RewardData::IsUnLock() const { return Ownership("RewardId", lv).Get(); }
void RewardData::SetIsUnLock(bool value) { Ownership("RewardId", lv).Set(value); }

}  // namespace game
