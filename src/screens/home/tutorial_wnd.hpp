#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// The ball runner's lesson in steering. Its button only closes it: the run starts from the window beneath.
class TutorialWnd final : public Window<TutorialWnd> {
    void OnOpen() override;
    void OnStart();
};

/// Its lesson about the pushed log.
class TutorialWoodWnd final : public Window<TutorialWoodWnd> {
    void OnOpen() override;
};

}  // namespace game
