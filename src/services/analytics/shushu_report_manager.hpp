#pragma once

#include "services/analytics/report_manager_base.hpp"

namespace game {

/// The event-analytics back end: events, changes of the player's properties and super properties, each in a queue.
class ShushuReportManager final : public ReportManagerBase {
public:
    ShushuReportManager();

    void Report() override;
    size_t Waiting() const override { return MessageQueue.size() + UserSetQueue.size(); }

    void EnqueueUserSet(ReportData set) { UserSetQueue.push_back(std::move(set)); }
    void ReportUserSet();

    void EnqueueUserProperty(std::string_view channel);
    void SetSuperProperties();

    std::string GetDistinctId() const;
    std::string GetDeviceId() const;

private:
    std::deque<ReportData> UserSetQueue;
    std::deque<ReportData> UserPropertyQueue;
};

}  // namespace game
