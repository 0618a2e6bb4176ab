#pragma once

#include "ui/view.hpp"

namespace game {

/// Sets the parts "Fill" and "Percent" of a window to a share from 0 to 1.
void ShowLoadProgress(const View& window, float share);

}  // namespace game
