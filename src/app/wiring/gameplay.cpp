/*
 * Passes player signals on to the run: a new level, a coming scene change, and vibration being
 * switched off.
 */
#include "app/wiring/wiring.hpp"
#include "framework/player_signals.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/vibration.hpp"

namespace game {

void WireGameplay() {
    const Owner& process = Owner::Process();
    PlayerSignals::LevelChanged.Connect(process, [](int level) { GameManager::Instance().PlayerUpLevel(level); });
    PlayerSignals::SceneIdChanging.Connect(process, [] {
        // Without a controller there is no road to release, so the signal is dropped.
        if (GameController* controller = GameController::Find()) controller->IsCanChangeRoadBorder = true;
    });
    PlayerSignals::VibrationSwitched.Connect(process, [](bool enabled) {
        if (!enabled) Vibration::Cancel();
    });
}

}  // namespace game
