/*
 * Binds the background rows to their columns and sets the limits that a table must meet. The
 * unlock flag is no column: it is stored apart, by row id.
 */
#include "framework/tables/background_data.hpp"

#include "engine/core/fields.hpp"
#include "framework/tables/ownership.hpp"

namespace game {

void BackgroundData::Fields(FieldList& fields) {
    fields("background_id", background_id)("lv", lv)("background_des", background_des)("collect", collect);
}

void BackgroundData::Needs(TableNeeds<BackgroundData>& needs) {
    needs.Key(&BackgroundData::background_id).Required(&BackgroundData::lv);
    needs.Within(&BackgroundData::lv, 1, 10'000).Within(&BackgroundData::collect, 0, 1'000'000);
    needs.Text(&BackgroundData::background_des, 100);
}

// Both methods must build the flag from the same prefix and id, or an unlock would not be read
// back.
bool BackgroundData::IsUnLock() const { return Ownership("BackgroundId", background_id).Get(); }
void BackgroundData::SetIsUnLock(bool value) { Ownership("BackgroundId", background_id).Set(value); }

}  // namespace game
