#pragma once

#include "engine/storage/preferences.hpp"
#include "framework/tables/table_manager.hpp"

namespace game {

/// One variant of the game in an A/B test.
struct ChannelData final : ITableItem {
    using Replacements = std::map<std::string, std::string>;

    void Fields(FieldList& fields);
    static void Needs(TableNeeds<ChannelData>& needs);
    int Key() const override { return Id; }

    int Id = 0;
    std::string Name;

    /// Its weight in the draw for a new or updated install, and in the draw after only the table has changed.
    float Percent = 0;
    float PercentOldUser = 0;

    /// Other names for tables and for resources: "name;replacement,name;replacement".
    std::string table;
    std::string param;

    /// The pairs of `table` and of `param`.
    Replacements map;
    Replacements map2;
};

/// Assigns the player to a channel, and again only when the table of channels changes.
class ChannelDataManager final : public TableManager<ChannelData, ChannelDataManager> {
public:
    static inline const Preference<std::string> StoredChannel{"OtherChannel"};

    std::string TableName() const override { return "Channel"; }

    /// The player's channel, assigned now if need be. Empty if there is none and the table has no rows.
    std::string GetChannel();

    /// An empty name means the player's channel. A name without a row is logged and gives null.
    std::shared_ptr<ChannelData> GetChannelData(std::string channel = "");

    /// Whether the table differs from the one seen last. Only the first check of a process can say yes.
    bool CheckChangeChannel();

    /// The two draws, for a `draw` within 0..1. They store the channel and answer it.
    std::string DistributeChannel(float draw);
    std::string DistributeChannelAgain(const std::string& channel, float draw);

    /// Whether the last full assignment was made by this version of the game.
    static bool CheckSameVersion();
    static void RefreshCurrentVersion();

    /// Writes the weights to the log.
    void ShowText() const;

private:
    void BuildIndexes() override;
    const ChannelData* Pick(float ChannelData::*weight, float draw) const;
    std::string Assign(const std::string& channel);

    std::map<std::string, std::shared_ptr<ChannelData>> m_nameGroups;
    bool m_isCheckChangeChannel = false;
};

}  // namespace game
