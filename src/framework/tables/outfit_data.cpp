#include "framework/tables/outfit_data.hpp"

#include "engine/core/color.hpp"
#include "engine/core/fields.hpp"

namespace game {

void OutfitData::Fields(FieldList& fields) {
    fields("Id", Id)("Model", Model)("Node", Node)("LockType", LockType)("LockNum", LockNum)("icon", icon);
}

bool OutfitData::IsUnLock() const { return UnLockType() == EUnLockType::Open || Ownership(m_keyPrefix, Id).Get(); }
void OutfitData::SetIsUnLock(bool value) { Ownership(m_keyPrefix, Id).Set(value, m_counter); }

void ActorHairData::Fields(FieldList& fields) {
    OutfitData::Fields(fields);
    fields("DefColor", DefColor);
}

void ActorHairData::Needs(TableNeeds<ActorHairData>& needs) {
    OutfitNeeds(needs);
    needs.KeepsShippedRows();
    needs.Names(&ActorHairData::DefColor, ActorHairColorDataManager::Has, "hair colour");
}

void ActorHairColorData::Needs(TableNeeds<ActorHairColorData>& needs) {
    needs.Key(&ActorHairColorData::Id).KeepsShippedRows().Required(&ActorHairColorData::Color);
    needs.Row([](const ActorHairColorData& row, size_t) -> std::optional<std::string> {
        if (Color::FromHex(row.Color)) return std::nullopt;
        return "has no colour in \"" + row.Color + "\"";
    });
}

void ActorHairColorData::Fields(FieldList& fields) { fields("Id", Id)("Color", Color); }

}  // namespace game
