/*
 * Hands out instances of a template, preferring returned ones, the latest first.
 */
#include "engine/scene/object_pool.hpp"

#include <algorithm>

namespace engine {

SceneObject& ObjectPool::Take(SceneObject* parent) {
    // A spare that was destroyed while it waited has become a null handle, and must go before the
    // last one is dereferenced.
    std::erase(m_spare, nullptr);
    SceneObject& object = m_spare.empty() ? m_template.Instantiate(parent) : *m_spare.back();
    if (!m_spare.empty()) m_spare.pop_back();
    object.SetParent(parent, Keep::Local);
    object.SetAsLastSibling();
    object.SetActive(true);
    return object;
}

void ObjectPool::Return(SceneObject& object) {
    object.SetActive(false);
    // A repeated return is ignored, or two takers could be given the same object.
    if (std::ranges::count(m_spare, &object, &Handle<SceneObject>::Get) == 0) m_spare.emplace_back(&object);
}

}  // namespace engine
