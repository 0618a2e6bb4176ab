#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// Lets a revived player choose the moment to go on.
class ReadyWnd final : public Window<ReadyWnd> {
    void OnOpen() override { BindClick("StartBtn", &ReadyWnd::StartGame); }
    void StartGame();
};

}  // namespace game
