/*
 * Binds and checks the rows of the character table, and joins them with what the preferences hold:
 * one ownership flag for each character and one id for the choice. The row carries the price and
 * the lock type, while the player's progress stays outside it. The setter for the choice stores
 * the id as given, and the getter decides at each read whether it counts.
 */
#include "framework/tables/actor_data.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/model_data.hpp"

namespace game {
namespace {

const Preference<int> ChosenActor{"PlayerIdInUse", ActorDataManager::kDefaultActorId};

// The id leads the key, so character 3005 is stored under "3005_Actor_IsUnLock". Changing this
// form would lose what players already own.
Preference<bool> Owned(int actorId) { return Preference<bool>(std::to_string(actorId) + "_Actor_IsUnLock"); }

// "12|30" gives {12, 30}. A cell with one part throws, and parts after the second are ignored.
Vec2 ParsePair(const std::string& cell) {
    const auto parts = Split(cell, "|");
    if (parts.size() < 2) throw FormatError("\"" + cell + "\" is not two numbers");
    return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

}  // namespace

void ActorData::Fields(FieldList& fields) {
    fields("Id", Id)("Name", Name)("Model", Model)("IconImage", IconImage)("LockType", LockType);
    fields("LockNum", LockNum)("Radius", Radius)("HeightOffset", HeightOffset);
    fields("DiamondAddPercent", DiamondAddPercent)("NeedReviewRotate", NeedReviewRotate);
    fields("IconNeedChangeSize", IconNeedChangeSize)("IconSize", IconSize)("IconPosition", IconPosition);
}

void ActorData::Needs(TableNeeds<ActorData>& needs) {
    needs.Key(&ActorData::Id).Required(&ActorData::Model);
    needs.Required(&ActorData::LockType);
    needs.Required(&ActorData::LockNum);
    needs.OneOf(&ActorData::LockType, {0, 1, 2, 4, 5, 6}).Within(&ActorData::LockNum, 0, 1'000'000);
    needs.Text(&ActorData::Name, 100).Text(&ActorData::IconImage, 100);
    needs.Positive(&ActorData::Radius, 10).Within(&ActorData::HeightOffset, -10, 10);
    needs.Within(&ActorData::DiamondAddPercent, 0, 1000);
    needs.Row([](const ActorData& row, size_t) -> std::optional<std::string> {
        if (HasTemplate("Player/" + row.Model)) return std::nullopt;
        return "names no template \"Player/" + row.Model + "\"";
    });
}

// An open lock type counts as owned without any flag being stored.
bool ActorData::IsUnlock() const { return UnLockType() == LOCKTYPE::OPEN || Owned(Id).Get(); }
void ActorData::SetIsUnlock(bool value) { Owned(Id).Set(value); }

Vec2 ActorData::IconSizeState() const { return ParsePair(IconSize); }
Vec2 ActorData::IconPositionState() const { return ParsePair(IconPosition); }

// A stored id whose row is gone or still locked gives 3001, but the stored choice is left as it
// is, so it counts again once the character is owned.
int ActorDataManager::PlayerIdInUse() const {
    const auto actor = GetItem(ChosenActor.Get());
    return actor && actor->IsUnlock() ? actor->Id : kDefaultActorId;
}

void ActorDataManager::SetPlayerIdInUse(int id) { ChosenActor.Set(id); }

std::shared_ptr<ActorData> ActorDataManager::GetNextUnlockItem(int times) const {
    constexpr int kOffers[] = {3005, 3010};
    constexpr int kSkinChannelOffers[] = {3007, 3012};
    if (times != 1 && times != 2) return nullptr;

    // The check above leaves only 1 and 2, which keeps the index within the two entries: a second
    // offer is 3010, or 3012 on the channel "121_pifu".
    const int id = (MyDataManager::OtherChannel.Get() == "121_pifu" ? kSkinChannelOffers : kOffers)[times - 1];
    const auto actor = GetItem(id);
    return actor && !actor->IsUnlock() ? actor : nullptr;
}

}  // namespace game
