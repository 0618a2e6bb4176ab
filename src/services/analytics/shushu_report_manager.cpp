/*
 * Feeds the event analytics from three separate queues, for events, user changes and super
 * properties. Each sending call takes at most the oldest entry from its own queue, so one kind
 * does not hold up another.
 */
#include "services/analytics/shushu_report_manager.hpp"

#include "engine/storage/preferences.hpp"
#include "sdk/analytics/event_analytics.hpp"
#include "services/analytics/shushu_sdk_mgr.hpp"
#include "services/analytics/super_properties.hpp"

namespace game {
namespace {

const Preference<int> kFirstStart{"is_first_start_ShushuReport", 1};
const bool kRegistered = ReportManagerBase::Register<ShushuReportManager>("ShushuManager.ShushuReportManager");

}  // namespace

// The manager applies the player's tracking switch, which must hold for the events of the start-up too.
ShushuReportManager::ShushuReportManager() { ShushuSdkMgr::Instance(); }

void ShushuReportManager::Report() {
    if (const auto event = Dequeue(MessageQueue)) {
        sdk::EventAnalytics::Get().Track(event->name, event->param.value_or(sdk::EventParams{}));
    }
}

void ShushuReportManager::ReportUserSet() {
    // `value()` throws if the parameters are missing; `AnalyticHelper::AddUserSet` always supplies
    // them.
    if (const auto set = Dequeue(UserSetQueue)) sdk::EventAnalytics::Get().UserSet(set->param.value());
}

void ShushuReportManager::EnqueueUserProperty(std::string_view channel) {
    // The flag is read before it is cleared, so only the first call, for as long as the preference
    // is kept, builds the properties of a first start.
    UserPropertyQueue.push_back({{}, SuperProperties(channel, kFirstStart.Get() > 0)});
    kFirstStart.Set(0);
}

void ShushuReportManager::SetSuperProperties() {
    if (const auto properties = Dequeue(UserPropertyQueue)) ApplySuperProperties(properties->param.value());
}

std::string ShushuReportManager::GetDistinctId() const { return sdk::EventAnalytics::Get().DistinctId(); }
std::string ShushuReportManager::GetDeviceId() const { return sdk::EventAnalytics::Get().DeviceId(); }

}  // namespace game
