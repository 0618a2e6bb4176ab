#pragma once

#include "engine/core/fresh_start.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/scene.hpp"
#include "framework/prelude.hpp"

namespace game {

/// What the singleton components say in the log.
namespace SingletonLog {
void Found(const SceneObject& object);
void Created(const std::string& typeName, const SceneObject& object);
void Duplicate(const std::string& typeName);
}  // namespace SingletonLog

/// A service that is a component: the one placed in a scene, or else one made on first use. Either way it survives
/// scene loads. Like the scene itself, it is for the main thread only.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (s_instance) return *s_instance;
        if (T* placed = FindComponent<T>()) {
            s_instance = placed;
            SingletonLog::Found(placed->Object());
        } else {
            SceneObject& object = SceneObject::Create(TypeName<T>() + "(Singleton) ");
            KeepAcrossScenes(object);
            s_instance = &object.Add<T>();
            SingletonLog::Created(TypeName<T>(), object);
        }
        InitOnce(*s_instance);
        return *s_instance;
    }

    /// The instance if there is one already, for teardown code that must not create it.
    static T* Existing() { return s_instance; }

protected:
    /// Runs once in the process, even if the instance is replaced. `Instance` already answers inside it.
    virtual void Init() {}

    /// Runs when any component of the class is destroyed.
    virtual void ReleaseInstance() { s_instance = nullptr; }

    void OnCreate() override {
        if (s_instance && s_instance.Get() != this) {
            SingletonLog::Duplicate(TypeName<T>());
            return DestroyNow(this);
        }
        s_instance = static_cast<T*>(this);
        if (!s_isInitialized) KeepAcrossScenes(Object());
        InitOnce(*this);
    }

    void OnDestroy() override { ReleaseInstance(); }

private:
    static void InitOnce(MonoSingleton& instance) {
        [[maybe_unused]] static const bool kFresh = engine::FreshStart::Keep(s_isInitialized);
        if (!std::exchange(s_isInitialized, true)) instance.Init();
    }

    static inline Handle<T> s_instance;
    static inline bool s_isInitialized = false;
};

}  // namespace game
