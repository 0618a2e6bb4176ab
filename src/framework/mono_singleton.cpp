/*
 * Writes the singleton components' log lines: reusing a placed instance or creating a new one is
 * information, a second instance an error. Finding, creating and destroying stay with the
 * template.
 */
#include "framework/mono_singleton.hpp"

namespace game::SingletonLog {

void Found(const SceneObject& object) { Log::Info("[Singleton] Using instance already created: " + object.Name()); }

void Created(const std::string& typeName, const SceneObject& object) {
    Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + object.Name() +
              "' was created to survive scene loads.");
}

void Duplicate(const std::string& typeName) {
    Log::Error("Another instance of " + typeName + " is already exist! Destroying self...");
}

}  // namespace game::SingletonLog
