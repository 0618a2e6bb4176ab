#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Component;
class Scene;
struct TemplateNode;

enum class Inactive { Skip, Include };
enum class Keep { World, Local };

/// A named node of a scene, which carries components. Include `component.hpp` to work with them.
class SceneObject final : public Owner, public Transform {
public:
    /// An empty, active object: below `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject();
    ~SceneObject();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// The names from the top of the scene down to this one.
    std::string Path() const;

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    /// 0..31, see `LayerNumber`.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_active; }
    void SetActive(bool active);

    SceneObject* Parent() const { return static_cast<SceneObject*>(ParentTransform()); }
    SceneObject& Root();
    void SetParent(SceneObject* parent, Keep keep = Keep::World);

    /// True for the object itself, too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Copy the list before a loop that adds or moves children. `Destroy` leaves it alone until the frame ends.
    const std::vector<SceneObject*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }

    /// Throws when out of range.
    SceneObject& Child(int index) const { return *m_children.at(index); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// By exact names, from child to child: "model/Particles". Inactive objects count.
    SceneObject* Find(std::string_view path) const;

    /// Like `Find`, but throws when there is no such object.
    SceneObject& Require(std::string_view path) const;

    /// The first of this object and its descendants, in hierarchy order, with this name in any case.
    SceneObject* Search(std::string_view name, Inactive inactive = Inactive::Include);

    /// Visits this object and its descendants in hierarchy order. The visitor must not change the tree.
    template <class Visitor>
    void Walk(Visitor&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (SceneObject* child : m_children) {
            if (child->m_activeSelf || inactive == Inactive::Include) child->Walk(visit, inactive);
        }
    }

    /// On an active object the new component's `OnCreate` and `OnEnable` have run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    const std::vector<Component*>& Components() const { return m_components; }

    /// The first component that is a T, which may also be an interface. Null if there is none.
    template <class T>
    T* Get() const {
        for (Component* component : m_components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !Parent() ? component : Parent()->GetInParents<T>();
    }

    /// On this object or its descendants, in hierarchy order.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> all = GetAllInChildren<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> matches;
        const auto collect = [&](SceneObject& object) {
            for (Component* component : object.m_components) {
                if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
            }
        };
        Walk(collect, inactive);
        return matches;
    }

private:
    friend class ComponentHooks;
    friend class Scene;
    friend class SceneTree;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void OnMoved() override;

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_ending = false;

    /// Set for a top-level object only.
    Scene* m_scene = nullptr;
    const TemplateNode* m_origin = nullptr;
    size_t m_slot = 0;

    std::vector<SceneObject*> m_children;
    std::vector<Component*> m_components;
    std::vector<std::unique_ptr<Component>> m_ownedComponents;
};

/// Destroys the object and all below it at the end of the frame. Nothing happens to null.
void Destroy(SceneObject* object);

/// Runs the hooks and empties the handles now. References on the stack stay good until the frame ends.
void DestroyNow(SceneObject* object);

/// The number of a named layer, 0..31. "Default" is 0; any other name takes the next number when first used.
int LayerNumber(std::string_view name);

/// A reference in a template: a path, looked for below the object, then below each ancestor in turn. Each name in it
/// may lie at any depth. "." is the object itself and ".." its parent.
void Read(FieldSource source, Handle<SceneObject>& object);

}  // namespace engine
