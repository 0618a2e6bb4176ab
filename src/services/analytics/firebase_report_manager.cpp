/*
 * Sends queued events to the cloud analytics once `FirebaseSDKMgr` reports READY, and registers
 * the back end under the name that `AnalyticHelper` looks up.
 */
#include "services/analytics/firebase_sdk_mgr.hpp"
#include "services/analytics/report_manager_base.hpp"

namespace game {
namespace {

/// The cloud-analytics back end. Its events wait until the service is ready.
class FirebaseReportManager final : public ReportManagerBase {
public:
    void Report() override {
        const FirebaseSDKMgr* manager = FirebaseSDKMgr::Instance;
        // Tested before `Dequeue`, so an event stays in the queue while the service is starting or
        // has failed.
        if (!manager || manager->firebaseStatus != FirebaseSDKMgr::FirebaseStatus::READY) return;

        const auto event = Dequeue(MessageQueue);
        if (!event) return;
        if (!event->param) return sdk::CloudAnalytics::Get().LogEvent(event->name);

        sdk::EventParams params;
        for (const auto& [key, value] : *event->param) {
            // Doubles and 64-bit integers keep their type; other values go as text.
            params.Set(key, value.Is<double>() || value.Is<int64_t>() ? value : value.Text());
        }
        sdk::CloudAnalytics::Get().LogEvent(event->name, params);
    }
};

const bool kRegistered = ReportManagerBase::Register<FirebaseReportManager>("FirebaseManager.FirebaseReportManager");

}  // namespace
}  // namespace game
