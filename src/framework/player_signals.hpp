#pragma once

#include <string_view>

#include "engine/core/signal.hpp"
#include "framework/prelude.hpp"

/// Changes in the player's data that later layers act on. `app/wiring` connects them.
namespace game::PlayerSignals {

/// The diamond count was stored. A gain of more than ten is worth animating.
inline Signal<bool /*animate*/> DiamondsChanged;

/// A figure that describes the player has a new value: "diamond", "total_song" or "total_surfer".
inline Signal<std::string_view /*name*/, int /*value*/> UserPropertyChanged;

inline Signal<bool /*enabled*/> VibrationSwitched;
inline Signal<int /*level*/> LevelChanged;

/// Just before `CurrentSceneId` is stored.
inline Signal<> SceneIdChanging;

}  // namespace game::PlayerSignals
