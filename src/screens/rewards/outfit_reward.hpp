#pragma once

#include "framework/tables/reward_data.hpp"
#include "screens/store/outfit_kind.hpp"

namespace game {

/// Null unless the reward is clothes or hair.
inline const OutfitKind* KindOf(const RewardData& reward) {
    if (reward.reward_type == RewardData::kClothes) return &OutfitKind::Of(EStoreType::Pose);
    if (reward.reward_type == RewardData::kHair) return &OutfitKind::Of(EStoreType::Hair);
    return nullptr;
}

/// Also null if the reward names a row that its table lacks.
inline OutfitPtr OutfitOf(const RewardData& reward) {
    const OutfitKind* kind = KindOf(reward);
    return kind ? kind->Find(reward.reward_id) : nullptr;
}

}  // namespace game
