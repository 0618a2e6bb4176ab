/*
 * Reads tuning values that are kept as text and turns them into numbers for callers that bring
 * their own defaults. One list of names, kinds and bounds drives the table checks: a row with a
 * listed name must parse and lie in range, and the same names are handed over as those the table
 * has to hold. A lookup by name tries the loaded table, then the base rows beneath a channel's
 * variant, and last the caller's default.
 */
#include "framework/tables/global_data.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "framework/global_func.hpp"
#include "framework/numbers.hpp"

namespace game {
namespace {

// Serves both the index by name and the one by id, as each maps its key to a row pointer.
template <class Index>
std::string Lookup(const Index& index, const typename Index::key_type& key, const std::string& fallback) {
    if (const auto row = index.find(key); row != index.end()) return row->second->value;
    Log::Warning(fmt::format("GetGlobalData null :{}", key));
    return fallback;
}

using enum Tuning::Kind;

// Speeds are in units a second, times in seconds and angles in degrees.
constexpr Tuning kTunings[] = {
    {"MaleSpeed", Float, 0.5, 100},
    {"RoadTimeOffset", Float, -10, 10},
    {"EndRoadHightOffset", Int, -50, 50},
    {"RoadOffset", Float, 0.05, 20},
    {"RoadSpeed", Float, 0.01, 100},
    {"BoardSpeed", Float, 0.01, 100},
    {"RotJumpTime", Float, 0.01, 10},
    {"EndJumpSpeed", Float, 0.5, 200},
    {"GameEndJumpCameraTime", Float, 0, 10},
    {"GameOverWaitTime", Float, 0, 60},
    {"PlayRoadOffset", Float, 0, 20},
    {"DragSensitive", Float, 0.01, 100},
    {"DG_DragRotation", Float, 0, 1000},
    {"DG_RotationDeadAngle", Float, 1, 90},
    {"DG_RotationSpeed", Float, 0, 1000},
    {"DG_StartAngle", Float, 0, 90},
    {"FlyEffTime", Float, 0, 10},
    {"DiamondRate", Int, 0, 10'000},
};

}  // namespace

// The number stays empty when the text does not parse, so such a text is refused like one out of
// range. For "DiamondRate", "10000" passes and "10001" does not.
bool Tuning::Allows(std::string_view value) const {
    std::optional<double> number;
    if (kind == Kind::Int) {
        if (const auto whole = TryParseInt(value)) number = *whole;
    } else if (const auto real = TryParseFloat(value)) {
        number = *real;
    }
    return number && *number >= lowest && *number <= highest;
}

// The result points into a constant array, so it stays valid for the whole run.
const Tuning* Tuning::Find(std::string_view name) {
    const auto tuning = std::ranges::find(kTunings, name, &Tuning::name);
    return tuning == std::end(kTunings) ? nullptr : tuning;
}

void GlobalData::Needs(TableNeeds<GlobalData>& needs) {
    needs.Key(&GlobalData::id).Required(&GlobalData::name);
    needs.Required(&GlobalData::value);
    needs.Text(&GlobalData::name, 64, true).Unique(&GlobalData::name);
    needs.Row([](const GlobalData& row, size_t) -> std::optional<std::string> {
        const Tuning* tuning = Tuning::Find(row.name);
        if (!tuning || tuning->Allows(row.value)) return std::nullopt;
        return fmt::format("has {} \"{}\", which is no {} within {} and {}", row.name, row.value,
                           tuning->kind == Int ? "whole number" : "number", tuning->lowest, tuning->highest);
    });
    std::vector<std::string> read;
    for (const Tuning& tuning : kTunings) read.emplace_back(tuning.name);
    needs.Holds(&GlobalData::name, std::move(read));
}

void GlobalData::Fields(FieldList& fields) { fields("id", id)("name", name)("value", value); }

std::string GlobalDataManager::TableName() const { return GlobalFunc::GetTabeleForChannel("Global"); }

std::string GlobalDataManager::GetValue(const std::string& name, const std::string& defind) const {
    // Asking the variant first lets its row win when both tables hold the name. If neither does,
    // the lookup below logs the miss.
    if (!mNameGroups.contains(name) && m_beneath.contains(name)) return m_beneath.at(name)->value;
    return Lookup(mNameGroups, name, defind);
}

// The search order must match that of `GetValue`, or a change to the returned row would not reach
// the readers.
std::shared_ptr<GlobalData> GlobalDataManager::RowNamed(const std::string& name) const {
    if (const auto row = mNameGroups.find(name); row != mNameGroups.end()) return row->second;
    if (const auto row = m_beneath.find(name); row != m_beneath.end()) return row->second;
    return nullptr;
}

// An id is looked up in the loaded table only, since the rows beneath are indexed by name.
std::string GlobalDataManager::GetValue(int id, const std::string& defind) const { return Lookup(mGroups, id, defind); }

float GlobalDataManager::GetFloat(const std::string& name, float defind) const {
    // The default goes through text and back, so a missing row and a present one take the same
    // path.
    return ParseFloat(GetValue(name, ToText(defind)));
}

int GlobalDataManager::GetInt(const std::string& name, int defind) const {
    return ParseInt(GetValue(name, std::to_string(defind)));
}

void GlobalDataManager::BuildIndexes() {
    GroupedTableManager::BuildIndexes();
    mNameGroups = IndexByName(&GlobalData::name);
    // Equal names mean that the loaded table is itself the base, and there is nothing to put
    // beneath it.
    if (TableName() == NameBeforeChannel()) return;
    for (const auto& row : ReadRowsOf(NameBeforeChannel())) m_beneath.emplace(row->name, row);
}

}  // namespace game
