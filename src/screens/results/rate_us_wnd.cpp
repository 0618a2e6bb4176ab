/*
 * Asks for a rating and records each opening in the stored counters. Either grade ends the asking
 * by clearing a stored flag, and only the top one goes on to GlobalFunc::RateUs.
 */
#include "screens/results/rate_us_wnd.hpp"

#include "framework/dates.hpp"
#include "framework/global_func.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"

namespace game {
namespace {

/// The stored text is a date, "#", and a count.
void CalCulateOpenTimes() {
    const std::string stored = MyDataManager::PopRateUsDateAndTimes.Get();
    // A text ending in #3 is stored again with #4 and today's date. Without a "#", find gives
    // npos, and adding 1 wraps to 0, so the whole text is tried; what does not parse counts as 0.
    const int count = TryParseInt(stored.substr(stored.find('#') + 1)).value_or(0);
    MyDataManager::PopRateUsDateAndTimes.Set(ToShortDate(WallClock::Local()) + "#" + std::to_string(count + 1));
    ++MyDataManager::PopRateUsTimesDuringThisRunning;
    MyDataManager::OpenRateUsWndTimes.Add(1);
}

}  // namespace

void RateUsWnd::OnOpen() {
    WinStyle += WindowStyle::KeepOriginal;
    BindClick("CloseBtn", [this] { Close(); });
    BindClick("LowGrade", [this] { Answer(false); });
    BindClick("TopScore", [this] { Answer(true); });
    CalCulateOpenTimes();
}

void RateUsWnd::Answer(bool topScore) {
    MyDataManager::IsCanPopRateUs.Set(false);
    if (topScore) GlobalFunc::RateUs();
    Close();
}

}  // namespace game
