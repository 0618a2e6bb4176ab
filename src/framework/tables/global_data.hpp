#pragma once

#include "framework/tables/table_manager.hpp"

namespace game {

/// One tuning value.
struct GlobalData final : ITableItem {
    void Fields(FieldList& fields);
    int Key() const override { return id; }

    int id = 0;
    std::string name;
    std::string value;
};

class GlobalDataManager final : public GroupedTableManager<GlobalData, GlobalDataManager> {
public:
    std::string TableName() const override;

    /// The row's text; without such a row, a warning and `defind`, the reader's default.
    std::string GetValue(const std::string& name, const std::string& defind) const;
    std::string GetValue(int id, const std::string& defind) const;

    /// The same as numbers. They throw `FormatError` for a text that is none.
    float GetFloat(const std::string& name, float defind) const;
    int GetInt(const std::string& name, int defind) const;

    std::map<std::string, std::shared_ptr<GlobalData>> mNameGroups;

private:
    void BuildIndexes() override;
};

}  // namespace game
