/*
 * Writes the log entries that `Table<T>` needs while it loads, checks and indexes its rows. They
 * need only names and fault texts, so they stand outside the template.
 */
#include "framework/tables/table_manager.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "framework/my_data_manager.hpp"

namespace game {

std::string ITableManager::AfterLoggingChannel(std::string name) {
    Log::Info("[Channel]:" + MyDataManager::OtherChannel.Get());
    return name;
}

void ITableManager::LogEmpty() const { Log::Error("Table paser err: " + TableName() + " is null."); }

// True of the indexes by key and by name, which keep the first row; `GetItem(int)` answers with
// the last.
void ITableManager::LogDuplicate(const std::string& key) const {
    Log::Error("Table " + TableName() + " has more than one row for " + key + "; the first is used.");
}

void ITableManager::LogStandInEmpty(const std::string& name, const std::string& replaced) {
    Log::Error("Table " + name + " gives no rows; " + replaced + ", which it stands in for, is read instead.");
}

void ITableManager::LogFaults(const std::string& name, const TableFaults& faults) {
    constexpr size_t kShown = 5;
    std::string lines;
    for (size_t index = 0; index < std::min(faults.size(), kShown); ++index) lines += "\n  " + faults[index];
    // With seven faults, five are listed and "and 2 more" follows. The subtraction is unsigned, so
    // it needs the comparison before it.
    if (faults.size() > kShown) lines += fmt::format("\n  and {} more", faults.size() - kShown);
    Log::Error("Table " + name + " does not hold what the game needs:" + lines);
}

void ITableManager::LogOwnFaults(const std::string& name) {
    Log::Fault("The built-in table " + name + " does not hold what the game needs, and the game uses it as it is");
}

}  // namespace game
