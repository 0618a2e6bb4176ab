/*
 * Selects the run mode and wires the layers before the start-up scene raises its signals.
 */
#include "app/launch.hpp"

#include "app/wiring/wiring.hpp"
#include "engine/scene/scene.hpp"
#include "gameplay/run/run_mode.hpp"

namespace game {

void Launch(const LaunchOptions& options) {
    RunMode::Select(options.mode);
    WireLayers();
    Scene::LoadAdditive("Home");
}

}  // namespace game
