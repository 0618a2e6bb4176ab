#pragma once

#include "framework/prelude.hpp"

/// What travels on the message bus.
namespace game::EMessageType {

/// The texts of another language were loaded.
inline constexpr char LanguagleChangeUI[] = "LanguagleChangeUI";

/// The outfit store has closed. It sends these three in this order, each with a `bool`.
inline constexpr char InitRandom[] = "InitRandom";
inline constexpr char ChangeModel[] = "ChangeModel";
inline constexpr char ChangeSurfer[] = "ChangeSurfer";

/// With a `bool`: the ball runner's player took off or came down.
inline constexpr char PlayerInAir[] = "PlayerInAir";

inline constexpr char ClosePauseWndAndContinue[] = "ClosePauseWndAndContinue";
inline constexpr char ChangeColor[] = "";

}  // namespace game::EMessageType
