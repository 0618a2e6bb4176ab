/*
 * Turns a table row into a scene object built from the template it names, and states which rows
 * the table accepts. Both forms of CreateModel go through Instantiate, which loads the template,
 * falls back to an empty object and starts the timer for removal. They differ in how the result is
 * then placed.
 */
#include "framework/tables/model_data.hpp"

#include <limits>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/delay.hpp"

namespace game {

void ModelData::Fields(FieldList& fields) { fields("id", id)("path", path)("delayDes", delayDes); }

bool HasTemplate(std::string_view name) { return Resources::Find(name, {".yaml"}).has_value(); }

void ModelData::Needs(TableNeeds<ModelData>& needs) {
    needs.Key(&ModelData::id).KeepsShippedRows().Required(&ModelData::path);
    // 0 or less: an instance that stays.
    needs.Within(&ModelData::delayDes, -std::numeric_limits<float>::infinity(), 600);
    // A path can be filled in and still lead nowhere. Asking for the template here reports such a
    // row with its table, before Instantiate has to raise its fault.
    needs.Row([](const ModelData& row, size_t) -> std::optional<std::string> {
        if (HasTemplate(row.path)) return std::nullopt;
        return "names no template \"" + row.path + "\"";
    });
}

SceneObject& ModelData::CreateModel(SceneObject* parent) const {
    SceneObject& model = Instantiate(parent);
    model.SetLocalPosition({});
    model.SetLocalRotation(kNoRotation);
    model.SetLocalScale({1, 1, 1});
    return model;
}

SceneObject& ModelData::CreateModel(float x, float y, float z) const {
    SceneObject& model = Instantiate(nullptr);
    // Only the position is set here; rotation and scale stay as Instantiate left them.
    model.SetPosition({x, y, z});
    return model;
}

SceneObject& ModelData::Instantiate(SceneObject* parent) const {
    const Template source = GetResGameObject();
    if (!source) Log::Fault("Model " + std::to_string(id) + " has no template at \"" + path + "\"");
    SceneObject& model = source ? source.Instantiate(parent) : SceneObject::Create(path, parent);
    if (delayDes > 0) After(delayDes, model, [&model] { Destroy(&model); });
    return model;
}

}  // namespace game
