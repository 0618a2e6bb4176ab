#include "framework/tables/model_data.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/delay.hpp"

namespace game {

void ModelData::Fields(FieldList& fields) { fields("id", id)("path", path)("delayDes", delayDes); }

SceneObject& ModelData::CreateModel(SceneObject* parent) const {
    SceneObject& model = Instantiate(parent);
    model.SetLocalPosition({});
    model.SetLocalRotation(kNoRotation);
    model.SetLocalScale({1, 1, 1});
    return model;
}

SceneObject& ModelData::CreateModel(float x, float y, float z) const {
    SceneObject& model = Instantiate(nullptr);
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
