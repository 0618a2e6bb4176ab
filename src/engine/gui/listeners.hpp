#pragma once

#include <vector>

#include "engine/core/log.hpp"
#include "engine/gui/canvas_group.hpp"

/// How the toolkit finds and calls the listeners of `pointer_events.hpp`.
namespace engine::Gui {

template <class Listener>
bool Listens(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (component->ActiveAndEnabled() && dynamic_cast<Listener*>(component)) return true;
    }
    return false;
}

/// The first object from `hit` upwards that listens. Null if there is none, or if a group has shut that one off.
template <class Listener>
SceneObject* Receiver(SceneObject* hit) {
    while (hit && !Listens<Listener>(*hit)) hit = hit->Parent();
    return hit && CanvasGroup::AllowsInput(*hit) ? hit : nullptr;
}

/// Nothing happens to null. A listener may add, disable or destroy components.
template <class Listener, class... Parameters, class... Arguments>
void Tell(SceneObject* object, void (Listener::*event)(Parameters...), const Arguments&... arguments) {
    if (!object) return;
    const std::vector<Handle<Component>> components(object->Components().begin(), object->Components().end());
    for (Component* component : components) {
        auto* listener = component && component->ActiveAndEnabled() ? dynamic_cast<Listener*>(component) : nullptr;
        if (listener) Guarded([&] { (listener->*event)(arguments...); });
    }
}

}  // namespace engine::Gui
