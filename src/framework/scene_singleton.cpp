/*
 * Remakes the shared root whenever its static handle tests empty, so a later call still has a
 * parent to create under.
 */
#include "framework/scene_singleton.hpp"

#include "engine/scene/scene.hpp"

namespace game::QV {

SceneObject& CreateSingleton(const std::string& name) {
    static Handle<SceneObject> root;
    if (!root) {
        root = &SceneObject::Create("____@(System Create Root)");
        KeepAcrossScenes(*root);
    }
    return SceneObject::Create("____@" + name + "(System Create)", root);
}

}  // namespace game::QV
