#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// The game's version, and links to its privacy policy and its contact page. No screen leads here.
class AboutUsWnd final : public Window<AboutUsWnd> {
    void OnOpen() override;
    void OnClickClose();
};

}  // namespace game
