#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A group of top-level objects that are loaded and unloaded together. Its file is a template in "Scenes/", whose
/// children become those objects.
class Scene final : public Owner {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<SceneObject*>& Roots() const { return m_roots; }

    static bool Exists(std::string_view name);

    /// At the end of this frame, replaces every loaded scene with this one.
    static void Load(std::string name);

    /// Adds a scene at the end of this frame, then calls back with it, or with null if it cannot be loaded.
    /// If the callback's owner has ended by then, nothing is loaded.
    static void LoadAdditiveLater(std::string name, Callback<void(Scene*)> onLoaded);

    /// Adds a scene now. Throws if it is missing or broken.
    static Scene& LoadAdditive(std::string_view name);

    /// Destroys the scene's objects now. Nothing happens to null.
    static void Unload(Scene* scene);

    static Scene* FindLoaded(std::string_view name);

    /// Every loaded scene, and last the one that holds the surviving objects.
    static std::vector<Scene*> All();

    /// Where new top-level objects go.
    static Scene& Active();
    static void SetActive(Scene& scene);

private:
    friend class SceneTree;

    std::string m_name;
    std::vector<SceneObject*> m_roots;
};

/// Makes the top-level object that holds this one survive every scene load.
void KeepAcrossScenes(SceneObject& object);

/// The first active object with this name, at any depth of any scene. A path continues from child to child.
SceneObject* FindObject(std::string_view path);
SceneObject* FindObjectWithTag(std::string_view tag);

/// Every T on an active object. It walks all scenes, so keep the result.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> matches;
    for (const Scene* scene : Scene::All()) {
        for (SceneObject* root : scene->Roots()) {
            if (!root->ActiveSelf()) continue;
            for (T* match : root->GetAllInChildren<T>()) matches.push_back(match);
        }
    }
    return matches;
}

template <class T>
T* FindComponent() {
    const std::vector<T*> matches = FindComponents<T>();
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
