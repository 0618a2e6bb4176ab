#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// The logo and a bar, from the launch until the first level stands.
class StartUpWnd final : public Window<StartUpWnd> {
public:
    /// From 0 to 1. Only the loading of the tables and the finished level move the bar.
    void UpdateSlider(float value);

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    int PopWndPriority() const override { return 5; }

private:
    void OnOpen() override;
    void CheckPad();
};

}  // namespace game
