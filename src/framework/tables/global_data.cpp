#include "framework/tables/global_data.hpp"

#include <fmt/core.h>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "framework/global_func.hpp"
#include "framework/numbers.hpp"

namespace game {
namespace {

template <class Index>
std::string Lookup(const Index& index, const typename Index::key_type& key, const std::string& fallback) {
    if (const auto row = index.find(key); row != index.end()) return row->second->value;
    Log::Warning(fmt::format("GetGlobalData null :{}", key));
    return fallback;
}

}  // namespace

void GlobalData::Fields(FieldList& fields) { fields("id", id)("name", name)("value", value); }

std::string GlobalDataManager::TableName() const { return GlobalFunc::GetTabeleForChannel("Global"); }

std::string GlobalDataManager::GetValue(const std::string& name, const std::string& defind) const {
    return Lookup(mNameGroups, name, defind);
}

std::string GlobalDataManager::GetValue(int id, const std::string& defind) const { return Lookup(mGroups, id, defind); }

float GlobalDataManager::GetFloat(const std::string& name, float defind) const {
    return ParseFloat(GetValue(name, ToText(defind)));
}

int GlobalDataManager::GetInt(const std::string& name, int defind) const {
    return ParseInt(GetValue(name, std::to_string(defind)));
}

void GlobalDataManager::BuildIndexes() {
    GroupedTableManager::BuildIndexes();
    mNameGroups = IndexByName(&GlobalData::name);
}

}  // namespace game
