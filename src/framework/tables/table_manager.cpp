#include "framework/tables/table_manager.hpp"

#include "engine/core/log.hpp"
#include "framework/my_data_manager.hpp"

namespace game {

std::string ITableManager::AfterLoggingChannel(std::string name) {
    Log::Info("[Channel]:" + MyDataManager::OtherChannel.Get());
    return name;
}

void ITableManager::LogEmpty() const { Log::Error("Table paser err: " + TableName() + " is null."); }

void ITableManager::LogDuplicate(const std::string& key) const {
    Log::Error("Table " + TableName() + " has more than one row for " + key + "; the first is used.");
}

}  // namespace game
