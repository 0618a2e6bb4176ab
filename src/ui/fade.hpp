#pragma once

#include <functional>

#include "engine/gui/canvas_group.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Fades a window or an item, in place of the fade that `fade` owned so far. Renewing `fade` cancels it.
void FadeGroup(CanvasGroup& group, float alpha, Owner& fade, std::function<void()> onDone);

}  // namespace game
