#include "framework/tables/background_data.hpp"

#include "engine/core/fields.hpp"
#include "framework/tables/ownership.hpp"

namespace game {

void BackgroundData::Fields(FieldList& fields) {
    fields("background_id", background_id)("lv", lv)("background_des", background_des)("collect", collect);
}

bool BackgroundData::IsUnLock() const { return Ownership("BackgroundId", background_id).Get(); }
void BackgroundData::SetIsUnLock(bool value) { Ownership("BackgroundId", background_id).Set(value); }

}  // namespace game
