#pragma once

#include "framework/tables/table_manager.hpp"

namespace game {

/// A tuning value that the game reads, and the numbers it may be. The table "Global" must hold every one: a row lost
/// from a download would otherwise leave its reader to a default unseen. A channel's variant of it holds only the
/// values it changes, and the rest are read from "Global". A table that is kept all the same, lacking one, leaves
/// that reader to its own default.
struct Tuning {
    enum class Kind { Float, Int };

    std::string_view name;
    Kind kind;
    double lowest;
    double highest;

    /// Whether the text reads as such a number within the bounds, both included.
    bool Allows(std::string_view value) const;

    /// Every value that the game reads. A row of another name is read by no one, and may hold anything.
    static const Tuning* Find(std::string_view name);
};

/// One tuning value.
struct GlobalData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<GlobalData>& needs);
    int Key() const override { return id; }

    int id = 0;
    std::string name;
    std::string value;
};

class GlobalDataManager final : public GroupedTableManager<GlobalData, GlobalDataManager> {
public:
    std::string TableName() const override;
    std::string NameBeforeChannel() const override { return "Global"; }

    /// The row's text: the channel's variant's, else that of "Global" beneath it; without such a row, a warning and
    /// `defind`, the reader's default.
    std::string GetValue(const std::string& name, const std::string& defind) const;
    std::string GetValue(int id, const std::string& defind) const;

    /// The row that `GetValue` reads for `name`, or null: what writing a value changes for every later reader.
    std::shared_ptr<GlobalData> RowNamed(const std::string& name) const;

    /// The same as numbers. They throw `FormatError` for a text that is none, which a table that can be replaced never
    /// holds for a value of `Tuning::Find`: such a table is refused as it loads.
    float GetFloat(const std::string& name, float defind) const;
    int GetInt(const std::string& name, int defind) const;

    std::map<std::string, std::shared_ptr<GlobalData>> mNameGroups;

private:
    void BuildIndexes() override;

    /// For a channel's variant, the rows of "Global" by name; empty otherwise.
    std::map<std::string, std::shared_ptr<GlobalData>> m_beneath;
};

}  // namespace game
