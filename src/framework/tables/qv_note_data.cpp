#include "framework/tables/qv_note_data.hpp"

#include "engine/core/fields.hpp"

namespace game {

void QVNoteData::Fields(FieldList& fields) {
    fields("StartTime", StartTime)("EndTime", EndTime)("Type", Type)("StartEnd", StartEnd)("High", High);
    fields("Move", Move)("MoveScope", MoveScope)("Line1", Line1)("Line2", Line2)("Line3", Line3)("TSLine", TSLine);
    fields("Star", Star)("Sound", Sound);
}

}  // namespace game
