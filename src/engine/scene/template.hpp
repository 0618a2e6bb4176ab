#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// A tree of objects described in YAML (see docs/templates.md). Once loaded it stays for the process, so this is a
/// cheap value, and the address of any `DataNode` in it can serve as a cache key. It may be empty.
class Template {
public:
    Template() = default;

    /// By resource name. Empty if there is none, and also, with a fault in the log, if it is broken.
    static Template Load(std::string_view name);

    /// Like `Load`, but throws instead of answering an empty one.
    static Template Require(std::string_view name);

    /// Throws `DataError`.
    static Template Parse(const std::string& yaml, const std::string& fileName = "inline");

    explicit operator bool() const { return m_root != nullptr; }
    bool operator==(const Template&) const = default;

    /// Builds the objects below `parent` (or at the top of the active scene), with the template's local values, and
    /// runs their creation hooks. Throws if the template is empty or a field is wrong.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// The same, but placed in the world before the hooks run.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    friend class Scene;

    explicit Template(const TemplateNode* root) : m_root(root) {}

    const TemplateNode* m_root = nullptr;
};

inline SceneObject& Instantiate(std::string_view templateName, SceneObject* parent = nullptr) {
    return Template::Require(templateName).Instantiate(parent);
}

/// Builds once more the piece of a template that `original` came from. The copy has the original's name, local
/// placement and active flag; its components and children are as the template wrote them.
SceneObject& Clone(SceneObject& original, SceneObject* parent = nullptr);

/// A template's resource name.
void Read(FieldSource source, Template& value);

/// Reads a YAML resource that is no template, such as a material or a clip, with the theme's values filled in. It
/// stays for the process. Null if there is none; throws `DataError` if it is broken.
const DataNode* LoadData(std::string_view name);

/// A value of the theme: `ReadAs<Color>({ThemeValue("ink")})`. Throws if there is none.
const DataNode& ThemeValue(std::string_view name);

}  // namespace engine
