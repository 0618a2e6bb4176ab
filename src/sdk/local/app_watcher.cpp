/*
 * Creates the one watcher on first use and turns the app's pauses into signals of leaving and
 * returning.
 */
#include "sdk/local/app_watcher.hpp"

#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"

namespace sdk {

using namespace engine;

AppWatcher& AppWatcher::Get() {
    static Handle<AppWatcher> watcher;
    if (!watcher) {
        SceneObject& object = SceneObject::Create("AppWatcher");
        KeepAcrossScenes(object);
        watcher = &object.Add<AppWatcher>();
    }
    return *watcher;
}

void AppWatcher::OnAppPause(bool paused) {
    // A pause under a covering ad counts as not away, so its end changes nothing either and no
    // Returned comes without a Left.
    const bool away = paused && !Frame::Covered();
    if (away == m_away) return;

    m_away = away;
    (away ? Left : Returned)();
}

}  // namespace sdk
