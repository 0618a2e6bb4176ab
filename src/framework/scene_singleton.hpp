#pragma once

#include <optional>

#include "engine/core/fresh_start.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game::QV {

/// A new object for a `SceneSingleton`, below the one root that they share, which survives scene loads.
SceneObject& CreateSingleton(const std::string& name);

/// Gives any component class one shared instance. It is made once: after its destruction the handle stays empty.
template <class T>
class SceneSingleton {
public:
    static Handle<T> Instance() {
        [[maybe_unused]] static const bool kFresh = engine::FreshStart::Add([] { s_instance.reset(); });
        if (!s_instance) s_instance = &CreateSingleton(TypeName<T>()).template Add<T>();
        return *s_instance;
    }

private:
    static inline std::optional<Handle<T>> s_instance;
};

}  // namespace game::QV
