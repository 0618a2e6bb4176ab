#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// Holds a paused run until the player presses on.
class PauseWnd final : public Window<PauseWnd> {
    void OnOpen() override;
    void OnClose() override;
    void ContinueGame();
};

}  // namespace game
