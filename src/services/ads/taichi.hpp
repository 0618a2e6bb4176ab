#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_request.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// Turns the revenue of ad impressions, in US dollars, into analytics events.
class Taichi final : public MonoSingleton<Taichi> {
public:
    /// For each country, the revenue of a day that puts a player in its top 10, 20, 30, 40 and 50 percent.
    using Thresholds = std::map<std::string, std::vector<double>>;

    /// Nothing unless it is a JSON object of arrays whose every number has a decimal point.
    static std::optional<Thresholds> ToDouble(std::string_view json);

    /// Loads the stored thresholds and asks for new ones.
    void InitTaichi();

    /// Reports each cent that has come together.
    void ImpressionSuccessRevenue001Event(double revenue);

    /// Reports the impression, and at most one threshold that today's revenue has passed.
    void ImpressionSuccessEvent(double revenue);

private:
    void Refresh(const std::string& url);
    void TakeDownload();

    Thresholds revenueDic{
        {"US", {0.305, 0.193, 0.136, 0.1, 0.073}},
        {"VN", {0.049, 0.03, 0.02, 0.015, 0.011}},
        {"RU", {0.053, 0.033, 0.023, 0.017, 0.012}},
    };
    std::optional<HttpRequest> m_refresh;
};

}  // namespace game
