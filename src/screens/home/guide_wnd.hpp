#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// Shows a new player how to steer. A press anywhere starts the run.
class GuideWnd final : public Window<GuideWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

private:
    void OnOpen() override;
    void StartGame();
};

}  // namespace game
