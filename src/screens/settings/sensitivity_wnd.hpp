#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// The panel for the drag sensitivity, as a window of its own. No screen leads here.
class SensitivityWnd final : public Window<SensitivityWnd> {
    void OnOpen() override;
    void OnIngameSettingClose();
};

}  // namespace game
