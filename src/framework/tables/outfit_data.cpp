/*
 * Binds the columns of outfits, hair styles and hair colours, and answers whether an outfit is
 * owned. Ownership is kept outside the row, under a key made of the kind's prefix and the row's
 * id.
 */
#include "framework/tables/outfit_data.hpp"

#include "engine/core/fields.hpp"

namespace game {

void OutfitData::Fields(FieldList& fields) {
    fields("Id", Id)("Model", Model)("Node", Node)("LockType", LockType)("LockNum", LockNum)("icon", icon);
}

// An Open row counts as owned whatever the stored mark says.
bool OutfitData::IsUnLock() const { return UnLockType() == EUnLockType::Open || Ownership(m_keyPrefix, Id).Get(); }
void OutfitData::SetIsUnLock(bool value) { Ownership(m_keyPrefix, Id).Set(value, m_counter); }

void ActorHairData::Fields(FieldList& fields) {
    // This function hides the base one, so the shared columns must be bound by calling it.
    OutfitData::Fields(fields);
    fields("DefColor", DefColor);
}

void ActorHairData::Needs(TableNeeds<ActorHairData>& needs) {
    OutfitNeeds(needs);
    needs.KeepsShippedRows();
    needs.Names(&ActorHairData::DefColor, ActorHairColorDataManager::Has, "hair colour");
}

void ActorHairColorData::Needs(TableNeeds<ActorHairColorData>& needs) {
    // A colour that does not read tints white.
    needs.Key(&ActorHairColorData::Id).KeepsShippedRows();
}

void ActorHairColorData::Fields(FieldList& fields) { fields("Id", Id)("Color", Color); }

}  // namespace game
