#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

class Collider;
class HandlerList;

/// Behaviour or data on a scene object. The object owns it; everyone else holds a `Handle`.
/// Listeners, tweens and delays that name it as their owner end when it is destroyed.
class Component : public Owner {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_object; }

    /// Rises from each component to the next one made.
    uint64_t CreationOrder() const { return m_serial; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return m_running; }

    /// Runs the routine's first step now, and the rest in later frames. It ends when this component is destroyed or
    /// its object is deactivated. On an inactive object it does not start.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// What a template may set. Every component also takes `enabled`.
    virtual void Fields(FieldList&) {}

    /// What templates, animation events and messages may call by name: see `handlers.hpp`.
    virtual void Handlers(HandlerList&) {}

protected:
    /// Inside instantiation, once all fields are set, parents first and before any `OnCreate`, active or not.
    virtual void OnAttach() {}

    /// Once: inside instantiation, or on the object's first activation. Also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, in creation order, before the first update and before the next step of any routine.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}

    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}

    /// Contacts reach the components on the collider's object and on its rigid body's, enabled or not.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// The object was given another parent; one of its children came, went, changed place or was switched on or off.
    virtual void OnParentChanged(Keep) {}
    virtual void OnChildrenChanged() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class ComponentHooks;

    // Override these freely. They are private because the base versions take the component off that hook's list,
    // which is why a component without them costs nothing per frame.
    virtual void FixedUpdate(float dt);
    virtual void Update(float dt);
    virtual void LateUpdate(float dt);
    virtual void OnPostRender();

    SceneObject* m_object = nullptr;
    uint64_t m_serial = 0;
    std::optional<Owner> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_ending = false;
    uint8_t m_listedHooks = 0;
    uint8_t m_idleHooks = 0;
};

/// Destroys the component, not its object, at the end of the frame. Nothing happens to null.
void Destroy(Component* component);
void DestroyNow(Component* component);

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, ComponentFactory factory);

/// Null for a name that is not registered.
ComponentFactory FindComponentFactory(std::string_view name);

/// A reference in a template: the path of the object that carries the component.
template <std::derived_from<Component> T>
void Read(FieldSource source, Handle<T>& component) {
    const auto object = ReadAs<Handle<SceneObject>>(source);
    component = object ? object->Get<T>() : nullptr;
    if (object && !component) source.node.Fail("\"" + source.node.text + "\" lacks the component that is needed here");
}

}  // namespace engine

/// Lets templates carry a component. Write it in the component's source, inside its namespace.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, name)                                                 \
    [[maybe_unused]] static const bool k##Type##Registered = ::engine::RegisterComponent( \
        name, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })
