/*
 * Creates a lasting object for the platform services and hangs the app-open ad manager beneath it.
 */
#include "services/platform/platform_ctrl.hpp"

#include "engine/scene/scene.hpp"

namespace game {

void QuendaSdkManager::OnCreate() {
    KeepAcrossScenes(Object());
    // Looked up by name, so this code builds without the ad manager; with no factory, no child is
    // created.
    if (const ComponentFactory create = FindComponentFactory("OpenAdManager")) {
        SceneObject::Create("OpenAdManager", &Object()).Add(create());
    }
}

void PlatformCtrl::CheckPlatform() { SceneObject::Create("QuendaSdkManger").Add<QuendaSdkManager>(); }

}  // namespace game
