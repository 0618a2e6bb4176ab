#pragma once

#include <string>
#include <vector>

#include "framework/tables/table_manager.hpp"

namespace game {

/// The featured songs of one language.
struct SongConfig final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<SongConfig>& needs);

    std::vector<int> GetDailyList() const;
    std::vector<int> GetHotList() const;

    /// Sunday is day 0. Answers 0 for a day that the list does not reach.
    int GetDailySong(int day) const;

    std::string Region;
    std::string DailyList;
    std::string HotList;
};

class SongConfigManager final : public TableManager<SongConfig, SongConfigManager> {
public:
    std::string TableName() const override;

    /// The last row of that region, else the table's first. Null only for an empty table.
    std::shared_ptr<SongConfig> GetItem(const std::string& region) const;
};

}  // namespace game
