#include "framework/tables/song_config.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/table_util.hpp"

namespace game {

void SongConfig::Fields(FieldList& fields) { fields("Region", Region)("DailyList", DailyList)("HotList", HotList); }

std::vector<int> SongConfig::GetDailyList() const { return TableUtil::IntArray(DailyList); }
std::vector<int> SongConfig::GetHotList() const { return TableUtil::IntArray(HotList); }

int SongConfig::GetDailySong(int day) const {
    const std::vector<int> ids = GetDailyList();
    return day >= 0 && day < std::ssize(ids) ? ids[day] : 0;
}

std::string SongConfigManager::TableName() const {
    return MyDataManager::OtherChannel.Get() == "124_xinwanfa" ? "config_xinwanfa" : "config";
}

std::shared_ptr<SongConfig> SongConfigManager::GetItem(const std::string& region) const {
    const Rows<SongConfig>& rows = GetAllItem();
    if (rows.empty()) return nullptr;
    const auto match = std::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return row->Region == region; });
    return match == rows.rend() ? rows.front() : *match;
}

}  // namespace game
