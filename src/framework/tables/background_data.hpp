/*
 * Declares a background row and its manager, which hands out the loaded rows both as a list and
 * grouped by key.
 */
#pragma once

#include "framework/tables/table_manager.hpp"

namespace game {

/// A background scene that is earned by playing.
struct BackgroundData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<BackgroundData>& needs);
    int Key() const override { return background_id; }

    // Asks the stored flag at each call. The row keeps no copy, so there is nothing to refresh
    // after an unlock.
    bool IsUnLock() const;
    void SetIsUnLock(bool value);

    int background_id = 0;
    int lv = 0;
    std::string background_des;
    int collect = 0;
};

class BackgroundDataManager final : public GroupedTableManager<BackgroundData, BackgroundDataManager> {
public:
    std::string TableName() const override { return AfterLoggingChannel("BackgroundData"); }
    const Rows<BackgroundData>& BackgroundDatas() const { return GetAllItem(); }
    const RowsByKey<BackgroundData>& BackgroundDataDic() const { return mGroups; }
};

}  // namespace game
