#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// Asks for a rating. After either answer the game never asks again by itself.
class RateUsWnd final : public Window<RateUsWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }
    int PopWndPriority() const override { return 3; }
    bool IsCutOff() const override { return true; }

private:
    void OnOpen() override;
    void Answer(bool topScore);
};

}  // namespace game
