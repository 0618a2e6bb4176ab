#pragma once

#include "framework/tables/song_data.hpp"

namespace game {

/// Pays the song's price, unless it is unlocked already, and plays it. A player who is short is offered diamonds, and
/// gets the song if those make up the price.
void BuyAndPlay(const SongPtr& song);

/// Shows a rewarded ad, which unlocks and plays the song if it is watched to its end.
void WatchAdAndPlay(const SongPtr& song);

}  // namespace game
