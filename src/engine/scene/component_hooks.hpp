#pragma once

#include "engine/scene/component.hpp"

namespace engine {

enum class FrameHook { FixedUpdate, Update, LateUpdate, PostRender };

/// The engine's side of a component: the only caller of its hooks.
class ComponentHooks {
public:
    /// Hands the component to the object, without running any hook.
    static Component& Adopt(SceneObject& object, std::unique_ptr<Component> component);
    static void Attach(Component& component);

    /// Runs the hooks that bring the component in line with its own switch and its object's.
    static void Refresh(Component& component);

    /// Runs its last hooks. It stays on its object, and its handles stay good, until `Remove`.
    static void End(Component& component);
    static void Remove(Component& component);

    /// With `within`, only for the components on and below that object.
    static void RunFirstFrames(const SceneObject* within = nullptr);
    static void Run(FrameHook hook, float dt, const SceneObject* within = nullptr);

    static void Trigger(SceneObject& object, Collider& other, bool enters);
    static void ParentChanged(SceneObject& object, Keep keep);
    static void ChildrenChanged(SceneObject& object);
    static void AppPause(bool paused);
    static void AppFocus(bool focused);
    static void AppQuit();

private:
    static void Enlist(Component& component);
    static void Call(Component& component, FrameHook hook, float dt);

    template <class Hook>
    static void Notify(SceneObject& object, Hook hook);
};

}  // namespace engine
