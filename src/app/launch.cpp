#include "app/launch.hpp"

#include "app/wiring/wiring.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void Launch(const LaunchOptions&) {
    WireLayers();
    Scene::LoadAdditive("Home");
}

}  // namespace game
