#pragma once

#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The entry that lists a hair's or a dye machine's materials, one for each row of the hair colours.
inline constexpr char kColorMaterials[] = "颜色材质";

/// Gives a template's parts names by which code finds them, wherever they lie. The first of a name wins.
class RTMono final : public Component {
public:
    /// These log a name that is missing, and answer nothing.
    SceneObject* FindGameObject(std::string_view name) const;
    std::vector<Handle<SceneObject>> FindGameObjectArray(std::string_view name) const;
    MaterialRef FindObject(std::string_view name) const;
    std::vector<MaterialRef> FindObjectArray(std::string_view name) const;

    /// These are silent.
    std::string FindString(std::string_view name, const std::string& defaultValue = {}) const;
    std::vector<std::string> FindStringArray(std::string_view name) const;

    void Fields(FieldList& fields) override;

private:
    NamedValues<Handle<SceneObject>> nameGameObject;
    NamedValues<std::vector<Handle<SceneObject>>> nameGameObjectArray;
    NamedValues<std::string> nameString;
    NamedValues<std::vector<std::string>> nameStringArray;
    NamedValues<MaterialRef> nameObject;
    NamedValues<std::vector<MaterialRef>> nameObjectArray;
};

}  // namespace game
