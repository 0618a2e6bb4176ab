#pragma once

#include <climits>
#include <cmath>

#include "framework/tables/ring_data.hpp"
#include "framework/utils.hpp"
#include "gameplay/run/game_manager.hpp"

/// The ball runner's measures. Forward distance is counted in road units, one to an eighth of a beat.
namespace game::ball {

/// Units a second for each beat a minute.
inline constexpr float kSpeedPerBpm = 0.13333334f;

/// The speed of the run: the song's tempo in units a second.
inline float ForwardSpeed() { return GameManager::Instance().CurrentSongData()->BPM * kSpeedPerBpm; }

/// When a row is due, in seconds of the run.
inline float StartSeconds(const RingData& row) {
    return static_cast<float>(RingDataManager::GetStartTime(row)) * 0.001f;
}

/// Where a moment of the song (ms) lies along the road, in units.
inline float UnitDistance(float ms) {
    return Utils::ComputeFowardLength(ms, GameManager::Instance().CurrentBpm, GameManager::MinLength);
}

/// The whole unit that holds that moment, truncated toward zero. A distance that overflows reads as the least int.
inline int UnitIndex(float ms) {
    const float units = UnitDistance(ms);
    if (!std::isfinite(units) || units >= 2147483648.0f || units < -2147483648.0f) return INT_MIN;
    return static_cast<int>(units);
}

}  // namespace game::ball
