#pragma once

#include "engine/core/type_name.hpp"
#include "engine/scene/scene.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A component that is reached through its class but ends with its scene. The newest one is the instance.
template <class T>
class SingleMonoBase : public Component {
public:
    static T& GetInstance() {
        if (!s_instance) s_instance = FindComponent<T>();
        if (!s_instance) s_instance = &SceneObject::Create(TypeName<T>()).template Add<T>();
        return *s_instance;
    }

protected:
    void OnCreate() override { s_instance = static_cast<T*>(this); }
    void OnDestroy() override { s_instance = nullptr; }

private:
    static inline Handle<T> s_instance;
};

}  // namespace game
