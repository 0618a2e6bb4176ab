#include "framework/tables/reward_data.hpp"

#include "engine/core/fields.hpp"
#include "framework/tables/ownership.hpp"

namespace game {

void RewardData::Fields(FieldList& fields) {
    fields("lv", lv)("reward_type", reward_type)("reward_id", reward_id)("amount", amount)("adv", adv);
    fields("page", page)("scale", scale)("y", y);
}

bool RewardData::IsUnLock() const { return Ownership("RewardId", lv).Get(); }
void RewardData::SetIsUnLock(bool value) { Ownership("RewardId", lv).Set(value); }

}  // namespace game
