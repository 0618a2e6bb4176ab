/*
 * Describes clothes, hair and boards by one table of functions, properties and names, so that
 * callers work on any of them without a switch. A caller picks a kind by tab, finds a row in it,
 * and grants and reports through the same kind.
 */
#include "screens/store/outfit_kind.hpp"

#include "framework/my_data_manager.hpp"
#include "framework/tables/outfit_data.hpp"
#include "gameplay/player/wardrobe.hpp"
#include "gameplay/run/run_mode.hpp"
#include "services/ads/placements.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {
namespace {

template <class Manager>
std::vector<OutfitPtr> RowsOf() {
    const auto& rows = Manager::Instance().GetAllItem();
    // Copies the pointers, not the rows, so unlocking a row found here changes the one in the
    // table.
    return {rows.begin(), rows.end()};
}

}  // namespace

const OutfitKind& OutfitKind::Of(EStoreType type) {
    // The order must follow `EStoreType`, whose value is the index: `Hair` is 1 and takes the
    // second entry. The table is static, so a reference to a kind stays valid in a callback that
    // outlives the store.
    static const OutfitKind kKinds[] = {
        {RowsOf<ActorClothDataManager>, MyDataManager::PlayerSkinID, &Wardrobe::SetBody, AdsType::cloth,
         Event_DataType::unlock_cloth, "cloth_id"},
        {RowsOf<ActorHairDataManager>, MyDataManager::PlayerHairID, &Wardrobe::SetHair, AdsType::hair,
         Event_DataType::unlock_hair, "hair_id"},
        {RowsOf<ActorSurferDataManager>, MyDataManager::PlayerSurferID, &Wardrobe::SetSurfer, AdsType::surfer,
         Event_DataType::unlock_surfer, "surfer_id"},
    };
    return kKinds[static_cast<int>(type)];
}

OutfitPtr OutfitKind::Find(int id) const {
    for (const OutfitPtr& row : rows()) {
        if (row->Id == id) return row;
    }
    return nullptr;
}

void OutfitKind::Grant(OutfitData& row) const {
    row.SetIsUnLock(true);
    equippedId.Set(row.Id);
}

void OutfitKind::ReportUnlock(const OutfitData& row, const char* unlockType) const {
    AnalyticHelper::FireEvent(unlockEvent, {{idParameter, row.Id}, {"unlock_type", unlockType}});
}

void DressRider() {
    if (Wardrobe* rider = RunMode::Current().Outfit()) rider->RefreshBodyAndHair();
}

}  // namespace game
