/*
 * Decides once, a set delay after the first frame, whether an object with a chart row starts out
 * shown; one without a row is left alone.
 */
#include "gameplay/road/game_obj.hpp"

#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_scene.hpp"

namespace game {

void GameObj::Init() {
    if (NoteData()) Start(DecideFirstVisibility());
}

Routine GameObj::DecideFirstVisibility() {
    co_await Seconds{GameScene::DelayEnterGame};
    const GameController& clock = GameController::Instance();
    // A note at 8000 ms with a LoadDetaTime of 3 is shown if GameTimer is past 5.
    if (clock.GameTimer > NoteData()->StartTime / 1000.0 - clock.LoadDetaTime) {
        DynamicShow();
    } else {
        DynamicHide(true);
    }
}

}  // namespace game
