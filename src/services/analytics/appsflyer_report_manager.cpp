/*
 * Passes queued events to the attribution SDK, with each parameter turned into text. An event
 * without parameters goes out with an empty list.
 */
#include "services/analytics/appsflyer_report_manager.hpp"

#include "engine/core/log.hpp"
#include "sdk/analytics/attribution.hpp"

namespace game {

// Runs during static initialisation, so the name is in the registry before `AnalyticHelper::Init`
// looks it up.
static const bool kRegistered =
    ReportManagerBase::Register<AppsFlyerReportManager>("AppsFlyerManager.AppsFlyerReportManager");

void AppsFlyerReportManager::StartSdk(const std::string& distinctId, const std::string& accountId) {
    auto& attribution = sdk::Attribution::Get();
    attribution.SetAdditionalData({{"ta_distinct_id", distinctId}, {"ta_account_id", accountId}});
    attribution.Start();
    Log::Error("Attribution started");
}

void AppsFlyerReportManager::Report() {
    const auto event = Dequeue(MessageQueue);
    if (!event) return;

    sdk::Attribution::Texts texts;
    if (event->param) {
        for (const auto& [key, value] : *event->param) texts.emplace_back(key, value.Text());
        Log::Info("Attribution event " + event->name);
    }
    sdk::Attribution::Get().SendEvent(event->name, texts);
}

}  // namespace game
