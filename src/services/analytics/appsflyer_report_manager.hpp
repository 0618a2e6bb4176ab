#pragma once

#include "services/analytics/report_manager_base.hpp"

namespace game {

/// The attribution back end, which takes every value as text.
class AppsFlyerReportManager final : public ReportManagerBase {
public:
    /// The ids are those of the event analytics, so that the two services can be joined.
    void StartSdk(const std::string& distinctId, const std::string& accountId);
    void Report() override;
};

}  // namespace game
