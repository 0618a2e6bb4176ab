#include "services/ads/taichi.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/dates.hpp"
#include "framework/numbers.hpp"
#include "framework/utils.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "services/platform/quenda_sdk_controller.hpp"

namespace game {
namespace {

using enum FireEventType;

/// In single precision, so that a sum which falls short of a cent only by rounding still counts.
constexpr double kCent = 0.01f;
constexpr double kImplausibleRevenue = 4;
// An index into a country's list. The built-in lists run from the highest amount to the lowest, so
// 4 is their fifth and smallest entry.
constexpr int kLowestThreshold = 4;

/// An amount in the preferences, which have no doubles: it is stored as text that reads back exactly.
struct StoredAmount {
    const char* key;
    const char* logName;

    double Get() const {
        const std::string text = Preferences::GetString(key, "0");
        // A decimal comma is accepted as well as a point. Text that cannot be read is logged and
        // counts as 0.
        const auto amount = TryParseDouble(ReplaceAll(text, ",", "."));
        if (!amount) Log::Error(fmt::format("{} GetString error {}", logName, text));
        return amount.value_or(0);
    }

    void Set(double amount) const { Preferences::SetString(key, fmt::format("{}", amount)); }
};

constexpr StoredAmount kCentBucket{"Total_Ads_Revenue", "Total_Ads_Revenue_001"};
constexpr StoredAmount kDayRevenue{"totalRevenue", "totalRevenue"};
const Preference<int> kNextThreshold{"UpRevenueIndex", kLowestThreshold};
const Preference<std::string> kRevenueDate{"lastRevDate"};
const Preference<std::string> kStoredThresholds{"Taichi_Json_Data"};

void ResetDayValue() {
    const LocalTime today = WallClock::Local();
    // A missing or unreadable date counts as the year 2000, so the first call starts a new day.
    if (!IsNewerDay(today, ParseShortDate(kRevenueDate.Get()).value_or(LocalTime{2000}))) return;

    kDayRevenue.Set(0);
    kNextThreshold.Set(kLowestThreshold);
    kRevenueDate.Set(ToShortDate(today));
}

}  // namespace

std::optional<Taichi::Thresholds> Taichi::ToDouble(std::string_view json) {
    // With exceptions off, bad text yields a discarded value, which is no object. One unsuitable
    // list rejects the whole table, while `{}` gives an empty table rather than nothing.
    const auto countries = nlohmann::json::parse(json, nullptr, false);
    if (!countries.is_object()) return std::nullopt;

    Thresholds thresholds;
    for (const auto& [country, list] : countries.items()) {
        if (!list.is_array() || !std::ranges::all_of(list, &nlohmann::json::is_number_float)) return std::nullopt;
        thresholds[country] = list.get<std::vector<double>>();
    }
    return thresholds;
}

void Taichi::InitTaichi() {
    if (kStoredThresholds.Get().empty()) kStoredThresholds.Set(Resources::Read("LocalData/Taichi.json").value_or(""));
    revenueDic = ToDouble(kStoredThresholds.Get()).value_or(revenueDic);

    const std::string& url = QuendaSdkController::Data().taichiUrl;
    if (!url.empty()) Refresh(url);
}

void Taichi::Refresh(const std::string& url) {
    m_refresh.emplace(url);
    m_refresh->OnDone = {*this, [this] { TakeDownload(); }};
    m_refresh->Send();
}

void Taichi::TakeDownload() {
    if (m_refresh->Failed()) return;

    const auto downloaded = ToDouble(m_refresh->Body());
    if (!downloaded) return Log::Error("Error getting response from " + m_refresh->Url() + ": no table of thresholds");
    if (downloaded->empty()) return;

    // Reached only with a table that has parsed and has entries, so a bad or empty answer leaves
    // both memory and preferences as they were.
    revenueDic = *downloaded;
    kStoredThresholds.Set(m_refresh->Body());
}

void Taichi::ImpressionSuccessRevenue001Event(double revenue) {
    const double total = kCentBucket.Get() + revenue;
    if (total >= kImplausibleRevenue) {
        AnalyticHelper::FireEvent("tachi_error", {{"value", total}}, {ShuShu});
    } else if (total >= kCent) {
        AnalyticHelper::FireEvent("Total_Ads_Revenue_001", {{"value", total}, {"currency", "USD"}}, {Firebase, ShuShu});
    }
    // The whole sum goes out, not just full cents: 0.004 three times gives 0.004, 0.008, then an
    // event with 0.012 and an empty bucket. An implausible sum empties it too.
    kCentBucket.Set(total >= kCent ? 0 : total);
}

void Taichi::ImpressionSuccessEvent(double revenue) {
    const auto country = revenueDic.find(Utils::GetCountryCode());
    for (const char* event : {"Ad_Impression_Revenue", "Ad_Impression_Revenue_IS"}) {
        AnalyticHelper::FireEvent(event, {{"value", revenue}, {"currency", "USD"}}, {Firebase});
    }
    if (country == revenueDic.end()) return;

    ResetDayValue();
    const double total = kDayRevenue.Get() + revenue;
    kDayRevenue.Set(total);

    const std::vector<double>& thresholds = country->second;
    const int index = kNextThreshold.Get();
    // For the US, a total of 0.08 passes 0.073 at index 4, sends `AdLTV_OneDay_Top50Percent` and
    // moves on to 0.1 at index 3. A jump to 0.35 still sends one event, and the following
    // impressions send the others. After index 0 the stored -1 ends these reports until the next
    // day.
    if (index < 0 || index >= std::ssize(thresholds) || total <= thresholds[index]) return;

    AnalyticHelper::FireEvent(fmt::format("AdLTV_OneDay_Top{}Percent", index * 10 + 10),
                              {{"currency", "USD"}, {"value", total}}, {Firebase, Appflyers});
    kNextThreshold.Set(index - 1);
}

}  // namespace game
