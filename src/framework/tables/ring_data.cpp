#include "framework/tables/ring_data.hpp"

#include "engine/core/fields.hpp"

namespace game {

void RingData::Fields(FieldList& fields) {
    fields("Type", Type)("Description", Description)("Index", Index)("Action", Action)("Sound", Sound);
    fields("Volumn", Volumn)("Line1", Line1)("Line2", Line2)("Line3", Line3)("Line0", Line0)("Path", Path);
    fields("StartTime", StartTime)("EndTime", EndTime);
}

void RingData::Copy(const RingData& rData) {
    Type = rData.Type;
    Index = rData.Index;
}

}  // namespace game
