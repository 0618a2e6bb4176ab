/*
 * Binds each column of a chart row to the member of the same name, so a renamed column has to be
 * changed here too.
 */
#include "framework/tables/note_data.hpp"

#include "engine/core/fields.hpp"

namespace game {

void NoteData::Fields(FieldList& fields) {
    fields("StartTime", StartTime)("Type", Type)("IsStart", IsStart)("HairColor", HairColor);
    fields("AIHairColor", AIHairColor)("Line1", Line1)("Line2", Line2)("Line3", Line3)("Line4", Line4);
    fields("EffectType", EffectType)("SoundEffect", SoundEffect)("Line", Line)("movable", movable);
    fields("progress", progress)("Stair", Stair);
}

}  // namespace game
