/*
 * Keeps the list of loaded scenes, plus a separate one for objects that outlive them. Load and
 * LoadAdditiveLater only note a request, which LoadRequestedScenes carries out at the end of a
 * game step, when no hook or routine of that step is still to run. LoadAdditive builds a scene at
 * once from its template. Searches go through the scenes in the order of loading, survivors last.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {
namespace {

struct Scenes {
    std::vector<std::unique_ptr<Scene>> loaded;
    // It is not in the loaded list, so replacing the scenes leaves it and its objects alone.
    Scene survivors{"Survivors"};
    Handle<Scene> active;

    std::optional<std::string> requested;
    std::vector<std::pair<std::string, Callback<void(Scene*)>>> requestedAdditions;
};

const bool kFresh = FreshStart::Add([] {
    Scenes& scenes = Immortal<Scenes>();
    scenes.loaded.clear();
    scenes.active = {};
    scenes.requested.reset();
    scenes.requestedAdditions.clear();
});

std::string ResourceName(std::string_view scene) { return "Scenes/" + std::string(scene); }

Scene& AddEmptyScene(std::string_view name) {
    return *Immortal<Scenes>().loaded.emplace_back(std::make_unique<Scene>(std::string(name)));
}

void ReplaceScenes(const std::string& name) {
    // A scene that is broken throws here, while the old ones still stand.
    Template::Require(ResourceName(name));
    // Each Unload erases its own entry from this list, which is what brings the loop to an end.
    auto& loaded = Immortal<Scenes>().loaded;
    while (!loaded.empty()) Scene::Unload(loaded.back().get());
    Scene::LoadAdditive(name);
}

SceneObject* FindActive(const std::function<SceneObject*(SceneObject&)>& match) {
    SceneObject* found = nullptr;
    const auto visit = [&](SceneObject& object) {
        if (!found) found = match(object);
        // A path may lead from an active object to an inactive child. Such a match is dropped and
        // the search goes on: if the first Menu has its Title switched off, a later Menu can still
        // supply Menu/Title.
        if (found && !found->ActiveInHierarchy()) found = nullptr;
    };
    for (const Scene* scene : Scene::All()) {
        for (SceneObject* root : scene->Roots()) root->Walk(visit, Inactive::Skip);
    }
    return found;
}

}  // namespace

bool Scene::Exists(std::string_view name) { return Resources::Find(ResourceName(name), {".yaml"}).has_value(); }

void Scene::Load(std::string name) { Immortal<Scenes>().requested = std::move(name); }

void Scene::LoadAdditiveLater(std::string name, Callback<void(Scene*)> onLoaded) {
    Immortal<Scenes>().requestedAdditions.emplace_back(std::move(name), std::move(onLoaded));
}

Scene& Scene::LoadAdditive(std::string_view name) {
    const Template source = Template::Require(ResourceName(name));
    Scene& scene = AddEmptyScene(name);

    // Built as one tree, so that its top-level objects can refer to each other.
    SceneObject* tree = nullptr;
    // If building fails, the scene just added is taken out again before the error goes on to the
    // caller, so no empty scene stays listed.
    try {
        tree = &BuildObjects(*source.m_root, nullptr);
    } catch (...) {
        Unload(&scene);
        throw;
    }
    // A copy, because Unlink takes each object out of the list that the tree itself holds.
    const std::vector<SceneObject*> tops = tree->Children();
    for (SceneObject* top : tops) {
        SceneTree::Unlink(*top);
        SceneTree::Link(*top, nullptr, scene);
    }
    // The tree's own top node served only to hold the others together. It may go only now that
    // they are unlinked, or it would take them with it.
    DestroyNow(tree);
    // Waking comes last, so that the objects already stand in their scene when their hooks run.
    Awaken(tops);
    return scene;
}

void Scene::Unload(Scene* scene) {
    if (!scene) return;
    while (!scene->m_roots.empty()) DestroyNow(scene->m_roots.back());
    // The survivors' scene has no entry here, so unloading it empties it but leaves it in place.
    std::erase_if(Immortal<Scenes>().loaded, [&](const auto& loaded) { return loaded.get() == scene; });
}

Scene* Scene::FindLoaded(std::string_view name) {
    for (const auto& scene : Immortal<Scenes>().loaded) {
        if (EqualsIgnoringCase(scene->Name(), name)) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> Scene::All() {
    std::vector<Scene*> all;
    for (const auto& scene : Immortal<Scenes>().loaded) all.push_back(scene.get());
    all.push_back(&Immortal<Scenes>().survivors);
    return all;
}

Scene& Scene::Active() {
    Scenes& scenes = Immortal<Scenes>();
    // If the active scene was never set or has gone, the first loaded one takes its place, or a
    // new Untitled one if there is none. The choice is stored, so later calls agree with it.
    if (!scenes.active)
        scenes.active = scenes.loaded.empty() ? &AddEmptyScene("Untitled") : scenes.loaded.front().get();
    return *scenes.active;
}

void Scene::SetActive(Scene& scene) { Immortal<Scenes>().active = &scene; }

void LoadRequestedScenes() {
    Scenes& scenes = Immortal<Scenes>();
    // The request is cleared before the load begins, so a Load called by a hook of the new scene
    // is kept for the next step.
    if (const auto name = std::exchange(scenes.requested, {})) Guarded([&] { ReplaceScenes(*name); });
    // The list is taken after the replacement, so additions that the new scene asks for while
    // loading are handled in this pass. Those asked for by the callbacks below wait for the next.
    for (const auto& request : std::exchange(scenes.requestedAdditions, {})) {
        if (!request.second) continue;
        Scene* scene = nullptr;
        // A scene that is missing or throws leaves the pointer null, and the callback runs all the
        // same.
        if (Scene::Exists(request.first)) Guarded([&] { scene = &Scene::LoadAdditive(request.first); });
        request.second(scene);
    }
}

void KeepAcrossScenes(SceneObject& object) {
    // Only top-level objects are listed in a scene, so the whole tree around the object moves with
    // it.
    SceneObject& root = object.Root();
    SceneTree::Unlink(root);
    SceneTree::Link(root, nullptr, Immortal<Scenes>().survivors);
}

SceneObject* FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    return FindActive([&](SceneObject& object) -> SceneObject* {
        // The first name may match at any depth, and the rest is followed from child to child.
        // Without a slash, substr up to npos gives the whole path.
        if (object.Name() != path.substr(0, slash)) return nullptr;
        return slash == path.npos ? &object : object.Find(path.substr(slash + 1));
    });
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    return FindActive([&](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

}  // namespace engine
