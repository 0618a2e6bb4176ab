#pragma once

#include "engine/core/callback.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/property.hpp"

/// What paces the ads.
namespace game::DataManager {

/// The rewarded ads (adv) and interstitials (adi) shown today. The first read on a new day resets both.
extern const Property<int> DayAdvCount;
extern const Property<int> DayAdiCount;
void ResetAdvAdiLimitValue();

/// The day of the last reset.
extern const Property<LocalTime> lastAdvAdiLimitDate;

inline const Preference<int> FinishGameTimes{"FinishGameTimes", 0};

/// False while another full-screen ad is up.
inline bool CanShowOpenAd = true;

/// No app-open ad is shown before this time of `WallClock::Now`.
inline double LastOpenAdTime = 0;

/// Answers whether app-open ads are switched on at all. The ad layer sets it.
inline Callback<bool()> UsesOpenAds;

/// Keeps an app-open ad from following straight after another full-screen ad.
void SetOpenAdWaitTime(int seconds);

}  // namespace game::DataManager
