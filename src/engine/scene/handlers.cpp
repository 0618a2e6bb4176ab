/*
 * Lets data call operations of components by name. Named has each component of an object list its
 * handlers and keeps the matches; SendMessage runs those, and Bindings sends one message for each
 * stored call. Reading a binding uses the same lookup, so an unknown handler is reported when the
 * data is read and not when the call is made.
 */
#include "engine/scene/handlers.hpp"

#include "engine/core/log.hpp"

namespace engine {

HandlerList& HandlerList::Add(std::string_view name, Handler handler) {
    m_handlers.emplace_back(name, std::move(handler));
    return *this;
}

std::vector<HandlerList::Handler> HandlerList::Named(std::string_view name, SceneObject& object) {
    HandlerList all;
    for (Component* component : object.Components()) component->Handlers(all);
    std::vector<Handler> named;
    for (auto& [ownName, handler] : all.m_handlers) {
        if (ownName == name) named.push_back(std::move(handler));
    }
    return named;
}

bool SendMessage(SceneObject& object, std::string_view handler, const DataNode& argument) {
    const auto handlers = HandlerList::Named(handler, object);
    for (const auto& handle : handlers) {
        // An earlier handler may have destroyed the object, in which case the remaining ones are
        // skipped.
        if (object.Alive()) Guarded([&] { handle({argument, &object}); });
    }
    return !handlers.empty();
}

void Bindings::operator()(const DataNode& value) const {
    // The loop goes over a copy, because a handler may change or destroy these very bindings.
    for (const Call& call : std::vector(m_calls)) {
        if (call.target) SendMessage(*call.target, call.call, call.argument.IsEmpty() ? value : call.argument);
    }
}

void Read(FieldSource source, Bindings& bindings) {
    const auto add = [&](const DataNode& node) {
        // The target starts as the object being read, and stays so unless the data names another.
        Bindings::Call& call = bindings.m_calls.emplace_back(Bindings::Call{.target = source.object});
        Read(source.At(node), call);
        if (!call.target || HandlerList::Named(call.call, *call.target).empty()) {
            node.Fail("the target has no handler \"" + call.call + "\"");
        }
    };
    bindings.m_calls.clear();
    if (source.node.IsMap()) return add(source.node);
    for (const DataNode& node : source.node.List()) add(node);
}

}  // namespace engine
