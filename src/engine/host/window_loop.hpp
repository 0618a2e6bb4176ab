#pragma once

namespace engine {

/// Runs frames in the open window, on the sound device's clock, until the window is closed or the game asks to quit.
void RunWindowLoop();

}  // namespace engine
