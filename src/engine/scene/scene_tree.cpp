/*
 * Keeps the objects that `Make` creates in one owning list, while the child lists and the scenes'
 * root lists only point at them. Hooks may change the tree, so activation and destruction gather
 * what they affect before they run any. Destruction has two stages: `DestroyNow` runs the hooks
 * and sets the objects aside, and `CollectDestroyed` frees their memory later, so that references
 * last in between.
 */
#include "engine/scene/scene_tree.hpp"

#include <array>

#include "engine/core/immortal.hpp"
#include "engine/scene/component_hooks.hpp"

namespace engine {
namespace {

struct Objects {
    std::vector<std::unique_ptr<SceneObject>> living;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
    // Handles, not pointers, because an object may be destroyed directly before its turn comes.
    std::vector<Handle<SceneObject>> doomed;
    std::vector<Handle<Component>> doomedComponents;
    Signal<SceneObject&> moved;
};

std::vector<SceneObject*> Subtree(SceneObject& top) {
    std::vector<SceneObject*> objects;
    top.Walk([&](SceneObject& object) { objects.push_back(&object); });
    return objects;
}

}  // namespace

SceneObject& SceneTree::Make(std::string name, SceneObject* parent, Scene& scene, const TemplateNode* origin) {
    if (parent && !parent->Alive()) throw std::logic_error("cannot put " + name + " below a destroyed object");
    auto& living = Immortal<Objects>().living;
    SceneObject& object = *living.emplace_back(std::make_unique<SceneObject>());
    // The slot is the object's index in `living`, by which `DestroyNow` removes it without a
    // search.
    object.m_slot = living.size() - 1;
    object.m_name = std::move(name);
    object.m_origin = origin;
    object.m_layer = parent ? parent->m_layer : 0;
    Link(object, parent, scene);
    return object;
}

std::vector<SceneObject*>& SceneTree::Siblings(const SceneObject& object) {
    if (!object.Alive()) throw std::logic_error(object.m_name + " has been destroyed");
    return object.Parent() ? object.Parent()->m_children : object.m_scene->m_roots;
}

void SceneTree::Link(SceneObject& object, SceneObject* parent, Scene& scene) {
    // `Siblings` chooses its list by parent and scene, so both are set before it is called. For
    // the same reason `Unlink` has to run before the parent changes, or it would search the wrong
    // list.
    object.SetParentTransform(parent);
    object.m_scene = parent ? nullptr : &scene;
    Siblings(object).push_back(&object);
}

void SceneTree::Unlink(SceneObject& object) { std::erase(Siblings(object), &object); }

void SceneTree::SpreadActive(SceneObject& object, bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && object.m_activeSelf && object.Alive();
    // The flags below depend only on this one and their own, so an unchanged flag ends the
    // descent. Switching off a child of an inactive parent therefore reports no components.
    if (std::exchange(object.m_active, active) == active) return;
    changed.insert(changed.end(), object.m_components.begin(), object.m_components.end());
    for (SceneObject* child : object.m_children) SpreadActive(*child, active, changed);
}

void SceneTree::RefreshActive(SceneObject& object) { RefreshActive(std::array{&object}); }

void SceneTree::RefreshActive(std::span<SceneObject* const> objects) {
    std::vector<Component*> changed;
    for (SceneObject* object : objects) SpreadActive(*object, !object->Parent() || object->Parent()->m_active, changed);
    // The hooks start once all the flags are set, so that none sees a half-updated tree.
    for (Component* component : changed) ComponentHooks::Refresh(*component);
}

void SceneTree::DestroyLater(SceneObject& object) { Immortal<Objects>().doomed.emplace_back(&object); }
void SceneTree::DestroyLater(Component& component) { Immortal<Objects>().doomedComponents.emplace_back(&component); }

void SceneTree::DestroyNow(SceneObject& top) {
    // Ends a repeated request, be it from a hook for the same object or for one that already went
    // with its ancestor.
    if (std::exchange(top.m_ending, true)) return;

    // The tree stays whole while the hooks run. They may add to it, so go over it twice.
    for (int pass = 0; pass < 2; ++pass) {
        for (SceneObject* object : Subtree(top)) {
            const auto& components = object->m_ownedComponents;
            // The size is read anew each time because a hook may add components. `IsWithin` stops
            // the loop once a hook has moved the object out of `top`.
            for (size_t i = 0; i < components.size() && object->IsWithin(top); ++i) ComponentHooks::End(*components[i]);
        }
    }
    // A hook may have destroyed an ancestor, and `top` with it.
    if (!top.Alive()) return;

    // Must come before `EndLife`, since `Siblings` throws for a destroyed object. The objects
    // below stay linked to each other.
    Unlink(top);
    Objects& objects = Immortal<Objects>();
    for (SceneObject* object : Subtree(top)) {
        for (const auto& component : object->m_ownedComponents) component->EndLife();
        object->EndLife();
        object->m_ending = true;
        object->m_active = false;
        // The last object fills the gap. With A, B, C, D in slots 0 to 3, destroying B gives D
        // slot 1, and B leaves from the end.
        objects.living.back()->m_slot = object->m_slot;
        std::swap(objects.living[object->m_slot], objects.living.back());
        objects.destroyed.push_back(std::move(objects.living.back()));
        objects.living.pop_back();
    }
    if (top.Parent()) ComponentHooks::ChildrenChanged(*top.Parent());
}

void SceneTree::CollectDestroyed() {
    Objects& objects = Immortal<Objects>();
    // Hooks may ask for more destruction. Those requests land in the emptied lists and are met in
    // the next round.
    while (!objects.doomed.empty() || !objects.doomedComponents.empty()) {
        for (const auto& component : std::exchange(objects.doomedComponents, {})) engine::DestroyNow(component.Get());
        for (const auto& object : std::exchange(objects.doomed, {})) engine::DestroyNow(object.Get());
    }
    const auto destroyed = std::exchange(objects.destroyed, {});
    // Components go first, while every object of the batch still exists for their destructors to
    // reach. The objects themselves are freed on return.
    for (const auto& object : destroyed) object->m_ownedComponents.clear();
}

void SceneTree::FreeAll() {
    Objects& objects = Immortal<Objects>();
    for (auto& object : std::exchange(objects.living, {})) {
        object->EndLife();
        for (const auto& component : object->m_ownedComponents) component->EndLife();
        objects.destroyed.push_back(std::move(object));
    }
    for (Scene* scene : Scene::All()) scene->m_roots.clear();
    CollectDestroyed();
}

Signal<SceneObject&>& SceneTree::Moved() { return Immortal<Objects>().moved; }

}  // namespace engine
