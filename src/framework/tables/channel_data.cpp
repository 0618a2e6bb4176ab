#include "framework/tables/channel_data.hpp"

#include <algorithm>
#include <optional>
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "framework/const.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/model_data.hpp"
#include "framework/tables/table_checks.hpp"
#include "framework/tables/table_parser.hpp"

namespace game {
namespace {

const std::string kChannelTag = "[NewChannel] ";

const Preference<std::string> LastFingerprint{"ChannelString"};
const Preference<std::string> CurrentApplicationVersion{"CurrentApplicationVersion"};

/// A pair without its ";" is left out.
ChannelData::Replacements ParsePairs(std::string_view cell) {
    ChannelData::Replacements replacements;
    for (const std::string_view pair : Split(cell, ",")) {
        const auto parts = Split(pair, ";");
        if (parts.size() >= 2) replacements.emplace(parts[0], parts[1]);
    }
    return replacements;
}

/// The resources that a channel may rename, and the folder of templates that each name is looked up in.
constexpr std::pair<std::string_view, std::string_view> kRenamedTemplates[] = {
    {"GameEndRoad", "GamePrefab/"},
    {"Player_2", "GamePrefab/Player/"},
};

/// A renamed table must be one the game can read, shipped or published by the group beside the others (the start-up
/// reads those before it checks this table), and a renamed template one that exists: the game would otherwise read an
/// empty song list, or lose its rider, for every player of the channel. A name that the game does not rename is left
/// alone, as an unknown column is.
std::optional<std::string> RenamesToNothing(const ChannelData& row) {
    for (const auto& [name, replacement] : ParsePairs(row.table)) {
        if (!TableParser::HasText(replacement))
            return "renames the table " + name + " to " + replacement + ", which is none";
        // Read as rows of another kind, the replacement would be refused and the table left empty, and if it ships
        // with the game, the game's own table would be taken for a faulty one.
        if (!TableChecks::SameKind(name, replacement))
            return "renames the table " + name + " to " + replacement + ", a table of another kind";
    }
    for (const auto& [name, replacement] : ParsePairs(row.param)) {
        const auto renamed =
            std::ranges::find(kRenamedTemplates, name, &std::pair<std::string_view, std::string_view>::first);
        if (renamed != std::end(kRenamedTemplates) && !HasTemplate(std::string(renamed->second) + replacement))
            return "renames " + name + " to " + replacement + ", which names no template";
    }
    return std::nullopt;
}

float Draw() {
    const float draw = Random().Value();
    Log::Info(kChannelTag + "随机值：" + ToText(draw));
    return draw;
}

}  // namespace

void ChannelData::Fields(FieldList& fields) {
    fields("Id", Id)("Name", Name)("Percent", Percent)("PercentOldUser", PercentOldUser)("table", table);
    fields("param", param);
}

void ChannelData::Needs(TableNeeds<ChannelData>& needs) {
    needs.Key(&ChannelData::Id).Required(&ChannelData::Name);
    needs.Required(&ChannelData::Percent);
    needs.Text(&ChannelData::Name, 64, true).Unique(&ChannelData::Name);
    needs.Within(&ChannelData::Percent, 0, 1).Within(&ChannelData::PercentOldUser, 0, 1);
    needs.Text(&ChannelData::table, 1000).Text(&ChannelData::param, 1000);
    needs.Row([](const ChannelData& row, size_t) { return RenamesToNothing(row); });
}

std::string ChannelDataManager::GetChannel() {
    if (GetAllItem().empty()) return StoredChannel.Get();

    std::string channel = StoredChannel.Get();
    if (channel.empty()) {
        channel = DistributeChannel(Draw());
        Log::Info("[Channel Name]" + channel);
        Log::Info(kChannelTag + channel + ",没有渠道，说明是新用户安装");
        RefreshCurrentVersion();
        return channel;
    }
    if (!CheckChangeChannel()) return channel;

    if (CheckSameVersion()) {
        channel = DistributeChannelAgain(channel, Draw());
        Log::Info(kChannelTag + channel + ",版本相同，说明是修改渠道");
    } else {
        channel = DistributeChannel(Draw());
        Log::Info(kChannelTag + channel + ",版本不同，说明是老用户升级");
        RefreshCurrentVersion();
    }
    Log::Info("[Channel Name]" + channel);
    return channel;
}

std::shared_ptr<ChannelData> ChannelDataManager::GetChannelData(std::string channel) {
    if (channel.empty()) channel = GetChannel();
    if (m_nameGroups.contains(channel)) return m_nameGroups.at(channel);
    Log::Error("GetChannelData channel :" + channel);
    return nullptr;
}

bool ChannelDataManager::CheckChangeChannel() {
    if (std::exchange(m_isCheckChangeChannel, true)) return false;
    std::string fingerprint;
    for (const auto& row : GetAllItem()) fingerprint += row->Name + ToText(row->Percent);
    const bool changed = fingerprint != LastFingerprint.Get();
    LastFingerprint.Set(fingerprint);
    return changed;
}

std::string ChannelDataManager::DistributeChannel(float draw) {
    const ChannelData* drawn = Pick(&ChannelData::Percent, draw);
    return Assign(drawn ? drawn->Name : GetAllItem().at(0)->Name);
}

std::string ChannelDataManager::DistributeChannelAgain(const std::string& channel, float draw) {
    if (m_nameGroups.contains(channel) && m_nameGroups.at(channel)->PercentOldUser > 0) return channel;
    const ChannelData* drawn = Pick(&ChannelData::PercentOldUser, draw);
    return Assign(drawn ? drawn->Name : channel);
}

bool ChannelDataManager::CheckSameVersion() { return CurrentApplicationVersion.Get() == Const::kAppVersion; }
void ChannelDataManager::RefreshCurrentVersion() { CurrentApplicationVersion.Set(Const::kAppVersion); }

void ChannelDataManager::ShowText() const {
    for (const auto& row : GetAllItem()) {
        Log::Info(row->Name + ", " + ToText(row->Percent) + ", " + ToText(row->PercentOldUser));
    }
}

void ChannelDataManager::BuildIndexes() {
    m_nameGroups = IndexByName(&ChannelData::Name);
    for (const auto& row : GetAllItem()) {
        row->map = ParsePairs(row->table);
        row->map2 = ParsePairs(row->param);
    }
}

const ChannelData* ChannelDataManager::Pick(float ChannelData::*weight, float draw) const {
    float sum = 0;
    for (const auto& row : GetAllItem()) {
        sum += (*row).*weight;
        Log::Info(kChannelTag + "渠道名：" + row->Name + "比例：" + ToText((*row).*weight));
        if (draw <= sum) return row.get();
    }
    return nullptr;
}

std::string ChannelDataManager::Assign(const std::string& channel) {
    StoredChannel.Set(channel);
    CheckChangeChannel();
    Log::Info("[Channel Name]" + channel);
    return channel;
}

}  // namespace game
