#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// The operations of a component that data may call by name, each with no argument or one of any field type:
///
///     void Handlers(HandlerList& handlers) override { handlers("Select", this, &Tabs::Select); }
class HandlerList {
public:
    using Handler = std::function<void(FieldSource argument)>;

    template <class T>
    HandlerList& operator()(std::string_view name, T* self, void (T::*method)()) {
        return Add(name, [=](FieldSource) { (self->*method)(); });
    }

    template <class T, class Argument>
    HandlerList& operator()(std::string_view name, T* self, void (T::*method)(Argument)) {
        return Add(name, [=](FieldSource source) { (self->*method)(ReadAs<std::remove_cvref_t<Argument>>(source)); });
    }

    HandlerList& Add(std::string_view name, Handler handler);

    /// Those of all the object's components that have this name.
    static std::vector<Handler> Named(std::string_view name, SceneObject& object);

private:
    std::vector<std::pair<std::string_view, Handler>> m_handlers;
};

/// Calls the handler of that name on each component of the object. False if none has it.
bool SendMessage(SceneObject& object, std::string_view handler, const DataNode& argument = {});

/// A field that holds calls written in a template: `{target: Tabs, call: Select, argument: 2}`, or a list of those.
/// The target is a reference, by default the object itself.
class Bindings {
public:
    /// `value`, such as a toggle's new state, goes to the calls that have no `argument` of their own.
    void operator()(const DataNode& value = {}) const;

    bool Empty() const { return m_calls.empty(); }

    friend void Read(FieldSource source, Bindings& bindings);

private:
    struct Call {
        Handle<SceneObject> target;
        std::string call;
        DataNode argument;

        void Fields(FieldList& fields) { fields("target", target)("call", call)("argument", argument); }
    };

    std::vector<Call> m_calls;
};

}  // namespace engine
