#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "framework/property.hpp"
#include "services/analytics/event_names.hpp"

namespace game {

class Wardrobe;
struct OutfitData;

/// A tab of the store. `Pose` is the clothes, and `Surfer` the boards.
enum class EStoreType { Pose, Hair, Surfer };
ENUM_NAMES(EStoreType, Pose, Hair, Surfer)

using OutfitPtr = std::shared_ptr<OutfitData>;

/// All that differs between clothes, hair and boards, so that the store and the rewards can treat them alike.
struct OutfitKind {
    static const OutfitKind& Of(EStoreType type);

    /// Null for an id that no row has.
    OutfitPtr Find(int id) const;

    /// Makes the row the player's own, and equips it. The rider is not dressed.
    void Grant(OutfitData& row) const;

    /// `unlockType` is "diamond" or "adv".
    void ReportUnlock(const OutfitData& row, const char* unlockType) const;

    /// In the order of the table.
    std::vector<OutfitPtr> (*rows)();
    const Property<int>& equippedId;
    void (Wardrobe::*wear)(int id);
    std::string_view adsType;
    Event_DataType unlockEvent;
    const char* idParameter;
};

/// Puts the equipped outfit on the rider in the scene, if there is one.
void DressRider();

}  // namespace game
