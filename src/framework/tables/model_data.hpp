#pragma once

#include "engine/scene/template.hpp"
#include "framework/tables/table_manager.hpp"

namespace game {

/// Whether the game has a template of that name.
bool HasTemplate(std::string_view name);

/// A template that other tables name by number.
struct ModelData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<ModelData>& needs);
    int Key() const override { return id; }

    /// Empty if it is missing.
    Template GetResGameObject() const { return Template::Load(path); }

    /// An instance with no offset, turn or scale of its own, or one at a place in the world. A missing template is a
    /// fault, and an empty object stands in for it.
    SceneObject& CreateModel(SceneObject* parent) const;
    SceneObject& CreateModel(float x, float y, float z) const;

    int id = 0;
    std::string path;

    /// Seconds after which an instance destroys itself; never, unless above 0.
    float delayDes = 0;

private:
    SceneObject& Instantiate(SceneObject* parent) const;
};

class ModelDataManager final : public GroupedTableManager<ModelData, ModelDataManager> {
public:
    std::string TableName() const override { return "model"; }

    /// For the needs of the tables that name a model.
    static bool Has(int id) { return Instance().ContainsItem(id); }
};

}  // namespace game
