#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

/// The engine's side of the scenes: it owns every object, and links, activates and destroys them.
class SceneTree {
public:
    /// A linked object that counts as inactive until `RefreshActive`. Without a parent it goes into `scene`.
    static SceneObject& Make(std::string name, SceneObject* parent, Scene& scene, const TemplateNode* origin = nullptr);
    static const TemplateNode* Origin(const SceneObject& object) { return object.m_origin; }

    static void Link(SceneObject& object, SceneObject* parent, Scene& scene);
    static void Unlink(SceneObject& object);
    static std::vector<SceneObject*>& Siblings(const SceneObject& object);
    static Scene& SceneOf(SceneObject& object) { return *object.Root().m_scene; }

    /// Brings the object and all below it in line with the active flags, and runs the hooks that follow from that.
    static void RefreshActive(std::span<SceneObject* const> objects);
    static void RefreshActive(SceneObject& object);

    /// Sets the flag of an object that is still being built.
    static void PresetActive(SceneObject& object, bool active) { object.m_activeSelf = active; }

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(SceneObject& object);

    /// At the end of a step: destroys what was asked for, and frees the memory of all that has been destroyed.
    static void CollectDestroyed();
    static void FreeAll();

    /// Has the object's next move, or change of parent, announced once through `Moved`.
    static void WatchMoves(SceneObject& object) { object.WatchMoves(); }
    static Signal<SceneObject&>& Moved();

private:
    static void SpreadActive(SceneObject& object, bool parentActive, std::vector<Component*>& changed);
};

/// At the end of a step: carries out the scene loads that were asked for.
void LoadRequestedScenes();

}  // namespace engine
