/*
 * Keeps one script alive across scenes and lets it tie the process-wide services together.
 * `Instance` makes it from a template on demand, `Initialize` runs the daily reset, and the first
 * frame connects the ad layer to its windows and starts the social kit. Once the tables are
 * loaded, ads and analytics start. Both the app's own pauses and the pause override end in `Mute`,
 * which sets the master volume.
 */
#include "app/main_script.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "framework/game_log.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/my_data_manager.hpp"
#include "screens/notices/ad_wating_wnd.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "sdk/social.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

REGISTER_COMPONENT(MainScript);

namespace {

Handle<MainScript> g_instance;

void CheckDailyReset() {
    const LocalTime now = WallClock::Local();
    // Year and day in one number: day 60 of 2024 gives 2024060. A day never exceeds 366, so two
    // dates cannot collide.
    const int today = now.year * 1000 + now.DayOfYear();
    const int lastStart = MyDataManager::GameDayofYear.Get();
    if (lastStart == today) return;

    // 0 means that no earlier start was stored, so a new player is not marked as one who came
    // back.
    if (lastStart != 0) {
        MyDataManager::IsOldUserNextDay.Set(true);
        MyDataManager::DayAutoPopPrepareSkin.Set(false);
    }
    MyDataManager::GameDayofYear.Set(today);
}

// Shows the waiting window and returns the same number of seconds, so that the ad layer and the
// window agree on the wait.
float WaitAdWnd() {
    constexpr float kWaitSeconds = 3;
    AdWatingWnd::Show(kWaitSeconds);
    return kWaitSeconds;
}

void FailAds() { HintBoxWnd::Show(UILocalization::Name("network_failed")); }
void DayAdvCountUpperlimit() { HintBoxWnd::Show(UILocalization::Name("guanggao_shangxian")); }
void ShowBannerStrip(bool shown) { UIRoot::Instance().BannerBottom().SetActive(shown); }

void AnnounceActivation() {
    sdk::Social::Get().ActivateApp();
    sdk::Social::Get().SetAutoAppEvents(true);
}

void Mute(bool muted) { Mixer::SetMasterVolume(muted ? 0 : 1); }

}  // namespace

MainScript* MainScript::Instance() {
    // A failed creation leaves the handle empty, so the next call tries again and callers must
    // check for null.
    if (!g_instance) Create();
    return g_instance;
}

void MainScript::Create() {
    const Template source = Template::Load("MainScript");
    if (!source) return GameLog::Error("The template MainScript was not found");
    g_instance = source.Instantiate().Get<MainScript>();
    if (!g_instance) Log::Error("The template MainScript carries no MainScript");
}

int MainScript::calcMemorySize(int size) {
    constexpr std::pair<int, int> kClasses[] = {{1, 1699},    {1702, 2699}, {2702, 3199},
                                                {3202, 4699}, {4702, 5199}, {5201, INT32_MAX}};
    // Both ends of a class belong to it: 2048 falls in the second range and gives 2. 1700 and 1701
    // lie between two ranges and give 0, as do sizes below 1.
    for (int index = 0; index < std::ssize(kClasses); ++index) {
        if (size >= kClasses[index].first && size <= kClasses[index].second) return index + 1;
    }
    return 0;
}

void MainScript::Initialize() {
    // The flag is set before the check runs, so later calls do nothing.
    if (!std::exchange(m_isInit, true)) CheckDailyReset();
}

void MainScript::OnFinishLoadTables() {
    AdsManager::Instance().CheckAdLoad();
    AnalyticHelper::Instance().Initialize();
}

void MainScript::PauseOverride(bool pause) {
    GameLog::Debug(pause ? "(Pause Override) Pause game while ad is shown."
                         : "(Pause Override) Resume game after ad is closed.");
    // Acts on a change only, so a repeated pause or resume does not set the volume again.
    if (std::exchange(m_isPaused, pause) != pause) Mute(pause);
}

void MainScript::OnPauseCallback(bool isPaused) {
    if (!m_usePauseOverride || isPaused == m_isPaused) return;
    Log::Info(isPaused ? "App was paused." : "App was resumed.");
    PauseOverride(isPaused);
}

void MainScript::OnCreate() { KeepAcrossScenes(Object()); }

void MainScript::OnFirstFrame() {
    GameLog::DebugLevel = static_cast<EDebugLevel>(MyDataManager::DebugLevel.Get());
    ConnectAdWindows();
    StartSocial();
}

void MainScript::OnAppPause(bool paused) {
    Mute(paused);
    // Coming back to the foreground announces the activation again.
    if (!paused) StartSocial();
}

void MainScript::ConnectAdWindows() {
    AdsManager& ads = AdsManager::Instance();
    ads.m_onAdWatingWnd = {*this, WaitAdWnd};
    ads.m_onAdWatingWndClose = {*this, AdWatingWnd::SetClose};
    ads.m_onAdNotReady.Connect(*this, FailAds);
    ads.m_onDayAdvCountUpperlimit.Connect(*this, DayAdvCountUpperlimit);
    ads.m_onShowBanner = {*this, ShowBannerStrip};
}

// The first call initialises the kit and announces the activation from its callback. Once the kit
// is initialised, a call announces at once.
void MainScript::StartSocial() {
    sdk::Social& social = sdk::Social::Get();
    if (social.IsInitialized()) {
        AnnounceActivation();
    } else {
        social.Initialize({*this, AnnounceActivation});
    }
    GameLog::Debug("(GameLog)=> {0} ", "social kit started");
}

}  // namespace game
