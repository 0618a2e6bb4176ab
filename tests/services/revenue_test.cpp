/*
 * Feeds ad revenues to Taichi and checks which milestone, total and error lines reach the logs.
 * MilestonesAfter calls Sent twice: the first call discards what was logged before, the second
 * collects what the revenues caused. A threshold table, stored or served, has to be in place
 * before StartServices, which is when the two table tests expect it to be taken up.
 */
#include "engine/core/wall_clock.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/preferences.hpp"
#include "services/ads/taichi.hpp"
#include "services/services_fixture.hpp"

namespace services_test {
namespace {

Lines MilestonesAfter(std::initializer_list<double> revenues) {
    Sent("attribution");
    for (const double revenue : revenues) Taichi::Instance().ImpressionSuccessEvent(revenue);
    return Sent("attribution");
}

std::string Top(int percent, const std::string& total) {
    return "AdLTV_OneDay_Top" + std::to_string(percent) + "Percent {'currency':'USD','value':'" + total + "','u':'0'}";
}

void ServeThresholds(const std::string& json) {
    const std::string file = TemporaryFolder() + "/thresholds.json";
    ASSERT_TRUE(WriteFileAtomically(file, json));
    Build("QuendaSdkController: {m_quendaSDkSettings: {rewardAdId: rewarded, taichiUrl: 'file://" + file + "'}}");
}

TEST(ServicesRevenue, EachImpressionPassesAtMostOneMilestoneAndEachDayStartsAfresh) {
    StartServices("en_US.UTF-8");
    EXPECT_THAT(MilestonesAfter({0.073}), IsEmpty());

    WallClock::AdvanceManual(24 * 3600);
    // The sixth impression brings the sum to 6 but finds no milestone left. The first line reads 1
    // and not 1.073, so yesterday's revenue is gone.
    EXPECT_THAT(MilestonesAfter({1, 1, 1, 1, 1, 1}),
                ElementsAre(Top(50, "1"), Top(40, "2"), Top(30, "3"), Top(20, "4"), Top(10, "5")));

    WallClock::AdvanceManual(24 * 3600);
    EXPECT_THAT(MilestonesAfter({0.0625, 0.03125, 0.03125}), ElementsAre(Top(50, "0.09375"), Top(40, "0.125")));
}

TEST(ServicesRevenue, CentsAreCollectedAndAnImplausibleSumIsReportedAsAnError) {
    StartServices();
    // The stored comma counts as a decimal point: 0.004 + 0.004 + 0.004 makes the 0.012 that is
    // sent. The 5.0 is kept out of the next sum, which leaves 0.009.
    Preferences::SetString("Total_Ads_Revenue", "0,004");
    for (const double revenue : {0.004, 0.004, 5.0, 0.009})
        Taichi::Instance().ImpressionSuccessRevenue001Event(revenue);

    EXPECT_THAT(Sent("events"), ElementsAre("Total_Ads_Revenue_001 {'value':0.012,'currency':'USD','u':0}",
                                            "tachi_error {'value':5.0,'u':0}"));
    EXPECT_EQ(Preferences::GetString("Total_Ads_Revenue"), "0.009");
}

TEST(ServicesRevenue, ABadStoredTableIsStillRefreshed) {
    const std::string table = R"({"DE": [5.0, 4.0, 3.0, 2.0, 1.0]})";
    Preferences::SetString("Taichi_Json_Data", "{broken");
    ServeThresholds(table);
    StartServices();

    EXPECT_EQ(Preferences::GetString("Taichi_Json_Data"), table);
    // A sum of exactly 1 does not pass the threshold of 1.0; 1.5 does.
    EXPECT_THAT(MilestonesAfter({1, 0.5}), ElementsAre(Top(50, "1.5")));
}

TEST(ServicesRevenue, UnusableTablesLeaveTheDefault) {
    Preferences::SetString("Taichi_Json_Data", "[]");
    ServeThresholds(R"({"US": [5.0, 4.0, 3.0, 2.0, 1]})");
    StartServices("en_US.UTF-8");

    EXPECT_EQ(Preferences::GetString("Taichi_Json_Data"), "[]");
    // With the served table 0.08 would pass nothing.
    EXPECT_THAT(MilestonesAfter({0.08}), ElementsAre(Top(50, "0.08")));
}

}  // namespace
}  // namespace services_test
