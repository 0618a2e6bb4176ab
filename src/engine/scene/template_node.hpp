#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// One object of a template, with everything that it uses and overrides worked in.
struct TemplateNode {
    struct Part {
        ComponentFactory factory = nullptr;
        bool enabled = true;

        /// Its key is the component's name as written.
        DataNode fields;
    };

    std::string name;
    std::string tag;
    std::optional<int> layer;
    bool active = true;
    Vec3 position{};
    Vec3 rotation{};
    Vec3 scale{1, 1, 1};
    std::vector<Part> parts;
    std::vector<TemplateNode> children;
};

/// Throws `DataError`.
TemplateNode CompileTemplate(const DataNode& document);

/// The parsed YAML of a resource, as written. Null if there is none.
const DataNode* LoadDocument(std::string_view name);

/// A copy with `$name` replaced from `params` or the theme, and `<<` merged.
DataNode ExpandNames(const DataNode& node, const DataNode& params = {});

/// Builds the objects and reads their fields. No hook has run, and nothing is active, until `Awaken`.
SceneObject& BuildObjects(const TemplateNode& node, SceneObject* parent);
void Awaken(const std::vector<SceneObject*>& tops);

}  // namespace engine
