/*
 * Covers three platform services: remote configuration, daily reminders and the social back end.
 * Remote values are read from a file that the helper writes. Reminders are tested by repeating a
 * launch and then moving the clock to just before and exactly on the hours at which they are due.
 */
#include "engine/core/wall_clock.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "sdk/notifications.hpp"
#include "sdk/social.hpp"
#include "services/platform/remote_data.hpp"
#include "services/services_fixture.hpp"
#include "support/tables.hpp"

namespace services_test {
namespace {

void FetchRemote(const std::string& json) {
    // The file must be in place before the load starts. An assertion that fails here ends this
    // helper but not the test that called it.
    ASSERT_TRUE(WriteFileAtomically(DataFolder::Path("remote_config.json"), json));
    RemoteData::Instance->LoadRemoteConfig();
    RunFrames(2);
}

TEST(ServicesRemoteData, FetchedValuesLieOverTheCacheWhichLiesOverTheDefaults) {
    using enum RemoteData::Key;
    // The cached copy of a remote value is a preference whose name has "Vrel_" in front of the
    // key. This one gives 3, while the play time has no cached value and falls back to 300.
    Preferences::SetInt("Vrel_Ad_Show_PlayCount", 3);
    Build("RemoteData:");
    EXPECT_EQ(RemoteData::GetInt(Ad_Show_PlayTime), 300);
    EXPECT_EQ(RemoteData::GetInt(Ad_Show_PlayCount), 3);
    EXPECT_THAT(RemoteData::GetFloatArray(Xmas_Over_Time), ElementsAre(0, 0));

    // Unreadable content still counts as loaded, so nobody waits for ever, but it must not write
    // to the cache.
    FetchRemote("{broken");
    EXPECT_TRUE(RemoteData::loaded);
    EXPECT_FALSE(Preferences::HasKey("Vrel_Ad_Show_PlayTime"));

    const LogCapture log;
    // Numbers may come as text or as plain numbers, and "5|10" becomes an array of two. An unknown
    // key is logged and does not stop the others from being taken.
    FetchRemote(R"({"Ad_Show_PlayTime": "45", "Ad_Show_BackMain": 1, "Xmas_Over_Time": "5|10", "Easter": 1})");
    EXPECT_EQ(Preferences::GetInt("Vrel_Ad_Show_PlayTime"), 45);
    EXPECT_TRUE(RemoteData::GetBool(Ad_Show_BackMain));
    EXPECT_THAT(RemoteData::GetFloatArray(Xmas_Over_Time), ElementsAre(5, 10));
    EXPECT_TRUE(log.Contains("(RemoteData)Invalid key: Easter"));
}

TEST(ServicesDailyPush, OneReminderIsPendingForEachHourHoweverOftenTheAppIsLaunched) {
    UseBuiltInTables();
    WallClock::SetManual(LocalTime{2026, 6, 30, 12, 30}.ToUnix());
    // Each round replaces the notification back end and the object that uses it, as a new launch
    // would, and then leaves the app once.
    for (int launch = 0; launch < 3; ++launch) {
        sdk::Notifications::Install(sdk::Notifications::CreateLocal());
        DestroyNow(FindObject("Push"));
        Build("{name: Push, DailyPush: {}}");
        RunFrames();
        LeaveFor(1);
    }

    Lines titles;
    sdk::Notifications::Get().Received.Connect(
        Owner::Process(), [&](int, const sdk::Notification& received) { titles.push_back(received.title); });
    // Moves the clock to the given time, lets 1.5 seconds run and hands over the titles received,
    // emptying the list for the next call.
    const auto deliveredBy = [&](LocalTime time) {
        WallClock::SetManual(time.ToUnix());
        RunSeconds(1.5);
        return std::exchange(titles, {});
    };
    EXPECT_THAT(deliveredBy({2026, 6, 30, 18, 59}), IsEmpty());
    // Exactly one reminder is expected. If the three launches had each added their own, the same
    // title would come three times.
    EXPECT_THAT(deliveredBy({2026, 6, 30, 19}), ElementsAre("The evening tide is in"));
    LeaveFor(1);
    EXPECT_THAT(deliveredBy({2026, 7, 1, 11, 59}), IsEmpty());
    // The launches took place at 12:30, so the first noon reminder falls on the following day.
    EXPECT_THAT(deliveredBy({2026, 7, 1, 12}), ElementsAre("Surf's up!"));
    EXPECT_THAT(deliveredBy({2026, 7, 1, 19}), ElementsAre("The evening tide is in"));
}

TEST(ServicesSocial, ActivationsCountOnceItHasStarted) {
    auto& social = sdk::Social::Get();
    social.Initialize({social, [&] { social.ActivateApp(); }});
    // This call comes before the start has completed and is not recorded. The one line expected is
    // from the callback.
    social.ActivateApp();
    EXPECT_THAT(Sent("social"), ElementsAre("activate_app"));
}

}  // namespace
}  // namespace services_test
