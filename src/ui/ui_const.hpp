#pragma once

namespace game::UIConst {

inline constexpr float UI_Fade_Time = 1;

/// How many windows may wait in one pop-up queue.
inline constexpr int MaxPopWndCount = 2;

}  // namespace game::UIConst
