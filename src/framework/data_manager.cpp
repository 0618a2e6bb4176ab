/*
 * Keeps the day's ad counts in preferences and sets the time before which no app-open ad may show.
 * Both counts are read through the daily reset, so a count left from an earlier day is cleared
 * before a caller sees it.
 */
#include "framework/data_manager.hpp"

#include "engine/core/fresh_start.hpp"
#include "framework/dates.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"

namespace game::DataManager {
namespace {

const bool kFresh = FreshStart::Keep(CanShowOpenAd, LastOpenAdTime) && FreshStart::Add([] { UsesOpenAds = {}; });

const Preference<std::string> StoredLimitDate{"lastAdvAdiLimitDate", "1/1/2000"};

template <const Preference<int>& stored>
int GetDailyCount() {
    ResetAdvAdiLimitValue();
    return stored.Get();
}

template <const Preference<int>& stored>
constexpr Property<int> kDailyCount{GetDailyCount<stored>, [](const int& count) { stored.Set(count); }};

}  // namespace

const Property<int> DayAdvCount = kDailyCount<MyDataManager::DayAdvCount>;
const Property<int> DayAdiCount = kDailyCount<MyDataManager::DayAdiCount>;

const Property<LocalTime> lastAdvAdiLimitDate{
    [] { return ParseShortDate(StoredLimitDate.Get()).value_or(kEarliestDate); },
    [](const LocalTime& date) { StoredLimitDate.Set(ToShortDate(date)); }};

void ResetAdvAdiLimitValue() {
    const LocalTime now = WallClock::Local();
    // A clock set back is no newer day, so the counts then stay until the calendar passes the
    // stored date.
    if (!IsNewerDay(now, lastAdvAdiLimitDate.Get())) return;
    // `Set` writes straight to the preference, without the reset that `Get` runs first, so this
    // does not call itself again.
    DayAdvCount.Set(0);
    DayAdiCount.Set(0);
    lastAdvAdiLimitDate.Set(now);
}

void SetOpenAdWaitTime(int seconds) {
    if (!UsesOpenAds()) return;
    LastOpenAdTime = WallClock::Now() + seconds;
    QuendaGameLibs::GameLog::Debug("[SetOpenAdWaitTime]{0}", seconds);
}

}  // namespace game::DataManager
