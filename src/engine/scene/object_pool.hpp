#pragma once

#include <vector>

#include "engine/scene/template.hpp"

namespace engine {

/// Reuses the objects of one template. Returned ones wait, inactive, where they are.
class ObjectPool {
public:
    ObjectPool() = default;
    explicit ObjectPool(Template source) : m_template(source) {}

    /// A returned object if there is one, else a new one; either way active, and the last child of `parent`.
    SceneObject& Take(SceneObject* parent = nullptr);
    void Return(SceneObject& object);

private:
    Template m_template;
    std::vector<Handle<SceneObject>> m_spare;
};

}  // namespace engine
