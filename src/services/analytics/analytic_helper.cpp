/*
 * Takes analytics events, adds the default parameters unless the event is a bare one, and puts a
 * copy in the queue of each chosen back end. The static calls reach the single instance, `Route`
 * picks the queues, and `Update` lets the bound back ends send from them once a frame. `Init` has
 * to bind the back ends first, as an event for an unbound one is logged and dropped, not kept. On
 * quitting, the queues are emptied as far as the back ends allow.
 */
#include "services/analytics/analytic_helper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/storage/preferences.hpp"
#include "services/analytics/appsflyer_report_manager.hpp"
#include "services/analytics/shushu_report_manager.hpp"

namespace game {
namespace {

/// The day of the year of the last start, or 0 before the first.
const Preference<int> kUserType{"user_type", 0};

// Creates the back end registered under this name, or returns null if there is none. The cast is
// unchecked, so `Manager` has to be the type that was registered under the name.
template <class Manager>
std::unique_ptr<Manager> Bind(const std::string& className) {
    const auto& registry = ReportManagerBase::Registry();
    if (!registry.contains(className)) return nullptr;
    return std::unique_ptr<Manager>(static_cast<Manager*>(registry.at(className)().release()));
}

/// The complaints all say "not initialised".
template <class Manager>
bool IsBound(const std::unique_ptr<Manager>& backEnd, std::string_view complaint) {
    if (!backEnd) Log::Error(complaint);
    return backEnd != nullptr;
}

constexpr std::string_view kNoShushu = "Shushu未初始化";

}  // namespace

REGISTER_COMPONENT(AnalyticHelper);

// Defined here because the header only declares the back-end classes, and the `unique_ptr` members
// need the complete types to delete them.
AnalyticHelper::AnalyticHelper() = default;
AnalyticHelper::~AnalyticHelper() = default;

void AnalyticHelper::FireEvent(std::string_view name, EventParams params, Targets targets) {
    Instance().MergeDefaultData(params);
    Instance().Route({std::string(name), std::move(params)}, targets);
}

void AnalyticHelper::FireEvent(Event_DataType event, EventParams params, Targets targets) {
    FireEvent(EnumName(event), std::move(params), targets);
}

void AnalyticHelper::FireEvent(std::string_view name, std::nullopt_t, Targets targets) {
    // Missing parameters stay distinct from empty ones down to the back end, which can then send
    // the name alone.
    Instance().Route({std::string(name), std::nullopt}, targets);
}

void AnalyticHelper::SetButtonClick(std::string_view buttonId, std::string_view pageName, int songId) {
    EventParams params{{"button_id", buttonId}, {"page", pageName}};
    if (songId != 0) params.Set("song_id", songId);
    FireEvent(Event_DataType::button_click, std::move(params));
}

void AnalyticHelper::SetPageShow(std::string_view pageName, int songId, std::string_view songName) {
    EventParams params{{"page", pageName}};
    if (songId != 0) {
        params.Set("song_id", songId);
        params.Set("song_name", songName);
    }
    SetPageShow(pageName, std::move(params));
}

void AnalyticHelper::SetPageShow(std::string_view pageName, EventParams params) {
    if (!params.Contains("page")) params.Set("page", pageName);
    FireEvent(Event_DataType::page_show, std::move(params));
}

void AnalyticHelper::GameFinish(EventParams params) { FireEvent(Event_DataType::game_finish, std::move(params)); }

void AnalyticHelper::AdsClick(std::string_view page, int situation, std::string_view adsType, int adsId, int actorId) {
    FireEvent(Event_DataType::ads_click, {{"page", page},
                                          {"event_situation", situation},
                                          {"ads_type", adsType},
                                          {"ads_id", adsId},
                                          {"actor_id", actorId}});
}

// Goes straight to the event analytics, past `FireEvent`, so neither the default parameters nor
// targets apply.
void AnalyticHelper::AddUserSet(std::string_view name, EventParams params) {
    const auto& shushu = Instance().m_shushuReportAssembly;
    if (IsBound(shushu, kNoShushu)) shushu->EnqueueUserSet({std::string(name), std::move(params)});
}

void AnalyticHelper::InitUserProperty(std::string_view channel) {
    const auto& shushu = Instance().m_shushuReportAssembly;
    if (IsBound(shushu, kNoShushu)) shushu->EnqueueUserProperty(channel);
}

void AnalyticHelper::Initialize() {
    // Read before the write below, or a first start would count as a returning one. Events fired
    // before this call carry 0.
    mUseType = kUserType.Get() > 0 ? 1 : 0;
    kUserType.Set(WallClock::Local().DayOfYear());
}

void AnalyticHelper::Init() {
    // Each name must match, letter for letter, the one the back end registers itself under;
    // otherwise the pointer stays null.
    m_firebaseReportAssembly = Bind<ReportManagerBase>("FirebaseManager.FirebaseReportManager");
    m_shushuReportAssembly = Bind<ShushuReportManager>("ShushuManager.ShushuReportManager");
    m_appsFlyerAssembly = Bind<AppsFlyerReportManager>("AppsFlyerManager.AppsFlyerReportManager");
}

// Attribution is started with the ids of the event analytics, so both back ends are needed; if
// either is missing, it is not started here.
void AnalyticHelper::OnFirstFrame() {
    if (!IsBound(m_shushuReportAssembly, "m_shushuReportAssembly==null")) return;
    if (!IsBound(m_appsFlyerAssembly, "m_appsFlyerAssembly==null")) return;
    m_appsFlyerAssembly->StartSdk(m_shushuReportAssembly->GetDistinctId(), m_shushuReportAssembly->GetDeviceId());
}

void AnalyticHelper::Update(float) { SendOneEach(); }

// One event a frame is all each back end sends while the game runs, but there are no frames after this: the events
// of the last frames would be lost. So what still waits goes now, while the back ends are open. A back end that is
// not ready keeps its events, as it would have anyway.
void AnalyticHelper::OnAppQuit() {
    for (size_t waiting = Waiting(); waiting > 0;) {
        SendOneEach();
        const size_t left = Waiting();
        // A pass that sends nothing ends the loop. With three events held by a back end that is
        // not ready and two by one that is, the count goes 5, 4, 3, 3 and stops.
        if (left >= waiting) break;
        waiting = left;
    }
}

size_t AnalyticHelper::Waiting() const {
    size_t waiting = 0;
    if (m_firebaseReportAssembly) waiting += m_firebaseReportAssembly->Waiting();
    if (m_shushuReportAssembly) waiting += m_shushuReportAssembly->Waiting();
    if (m_appsFlyerAssembly) waiting += m_appsFlyerAssembly->Waiting();
    return waiting;
}

void AnalyticHelper::SendOneEach() {
    if (m_firebaseReportAssembly) m_firebaseReportAssembly->Report();
    if (m_shushuReportAssembly) {
        m_shushuReportAssembly->Report();
        // User changes have their own queue, so they do not wait behind the events.
        m_shushuReportAssembly->ReportUserSet();
    }
    if (m_appsFlyerAssembly) m_appsFlyerAssembly->Report();
}

void AnalyticHelper::MergeDefaultData(EventParams& params) const {
    params.Set("u", mUseType);
    if (!currentLocation.empty()) params.Set("p", ToLower(currentLocation));
}

void AnalyticHelper::Route(const ReportData& event, Targets targets) {
    if (targets.size() == 0) return AddShushuEvent(event);

    // Duplicates are not filtered: `{All, Firebase}` would queue the event twice for Firebase.
    // `ShuShu` is handled by the default case.
    for (const FireEventType target : targets) {
        switch (target) {
            case FireEventType::All:
                AddFirebaseEvent(event);
                AddShushuEvent(event);
                AddAppsFlyerEvent(event);
                break;
            case FireEventType::Firebase: AddFirebaseEvent(event); break;
            case FireEventType::Appflyers: AddAppsFlyerEvent(event); break;
            default: AddShushuEvent(event);
        }
    }
}

void AnalyticHelper::AddFirebaseEvent(const ReportData& event) {
    if (IsBound(m_firebaseReportAssembly, "Firebase上报未初始化")) m_firebaseReportAssembly->Enqueue(event);
}

void AnalyticHelper::AddShushuEvent(const ReportData& event) {
    if (IsBound(m_shushuReportAssembly, kNoShushu)) m_shushuReportAssembly->Enqueue(event);
}

void AnalyticHelper::AddAppsFlyerEvent(const ReportData& event) {
    if (IsBound(m_appsFlyerAssembly, "AppsFlyer未初始化")) m_appsFlyerAssembly->Enqueue(event);
}

}  // namespace game
