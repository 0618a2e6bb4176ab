#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// The developer console, which eight quick taps on the resource bar open. See docs/console.md.
class CheatWnd2 final : public Window<CheatWnd2> {
    void OnOpen() override;
    void CheatClick();
    void SwitchLang();
};

}  // namespace game
