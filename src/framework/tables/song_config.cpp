/*
 * Reads the daily and hot song lists of each region, kept as ids joined by "|", and picks the row
 * that serves a region. Needs checks that the pieces of both lists are positive numbers; the
 * getters convert the text anew on each call.
 */
#include "framework/tables/song_config.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/text.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/table_util.hpp"

namespace game {

void SongConfig::Fields(FieldList& fields) { fields("Region", Region)("DailyList", DailyList)("HotList", HotList); }

namespace {

/// Every piece of the list a song's id. Whether the player's catalogue has that song is asked where it is used.
std::optional<std::string> ListsIds(const std::string& list) {
    if (list.empty()) return std::nullopt;
    for (const std::string_view piece : Split(list, "|")) {
        const auto id = TryParseInt(piece);
        // Refusing 0 keeps it free for GetDailySong, which answers 0 when a day has no song.
        // "12|0|7" is refused because of its middle piece.
        if (!id || *id <= 0) return "lists \"" + std::string(piece) + "\" for a song";
    }
    return std::nullopt;
}

}  // namespace

void SongConfig::Needs(TableNeeds<SongConfig>& needs) {
    needs.Required(&SongConfig::Region);
    // A region named twice is served by its later row.
    needs.Text(&SongConfig::Region, 64, true);
    needs.Row([](const SongConfig& row, size_t) { return ListsIds(row.DailyList); });
    needs.Row([](const SongConfig& row, size_t) { return ListsIds(row.HotList); });
}

std::vector<int> SongConfig::GetDailyList() const { return TableUtil::IntArray(DailyList); }
std::vector<int> SongConfig::GetHotList() const { return TableUtil::IntArray(HotList); }

int SongConfig::GetDailySong(int day) const {
    const std::vector<int> ids = GetDailyList();
    // Days count from 0: with "11|12|13", day 2 gives 13 and day 3 gives 0.
    return day >= 0 && day < std::ssize(ids) ? ids[day] : 0;
}

std::string SongConfigManager::TableName() const {
    return MyDataManager::OtherChannel.Get() == "124_xinwanfa" ? "config_xinwanfa" : "config";
}

std::shared_ptr<SongConfig> SongConfigManager::GetItem(const std::string& region) const {
    const Rows<SongConfig>& rows = GetAllItem();
    if (rows.empty()) return nullptr;
    // Searching from the back lets the later of two equal regions win. An unknown region gets the
    // first row, so null is returned only for an empty table.
    const auto match = std::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return row->Region == region; });
    return match == rows.rend() ? rows.front() : *match;
}

}  // namespace game
