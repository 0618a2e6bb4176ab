#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// Lets the player measure and set the delay of their audio device.
class AdjustDelayWnd final : public Window<AdjustDelayWnd> {
    void OnOpen() override;
    void OnClose() override;
    void ResetText();
};

}  // namespace game
