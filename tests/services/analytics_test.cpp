/*
 * Follows analytics events from the calls that raise them to the files of three back ends: events,
 * cloud and attribution. Reports wait in queues that empty one a frame, so several tests count
 * lines between frames instead of looking only at the final result. Others check what survives a
 * quit, a restart or a full file. Preferences and the data folder carry state between the steps of
 * a test, and a new back end installed over them plays the part of a new process.
 */
#include "engine/core/text.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/device/screen.hpp"
#include "engine/scene/frame.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/settings.hpp"
#include "sdk/analytics/event_analytics.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "services/analytics/firebase_sdk_mgr.hpp"
#include "services/analytics/report_manager_base.hpp"
#include "services/analytics/shushu_sdk_mgr.hpp"
#include "services/analytics/super_properties.hpp"
#include "services/services_fixture.hpp"

namespace services_test {
namespace {

using enum FireEventType;
using testing::HasSubstr;

// A file that does not exist yet reads as empty, so counts start from zero.
std::string EventsFile() { return ReadFile(DataFolder::Path("analytics/events.jsonl")).value_or(""); }

TEST(ServicesAnalytics, EachBackEndGetsTheParametersInOrderAndInItsOwnTypes) {
    StartServices();
    const auto& ids = sdk::EventAnalytics::Get();
    EXPECT_THAT(Sent("attribution"), ElementsAre("start {'ta_distinct_id':'" + ids.DistinctId() +
                                                 "','ta_account_id':'" + ids.DeviceId() + "'}"));

    // One value of each type shows the conversions. Events keep all types, attribution turns
    // everything into text, and the cloud keeps the 64-bit integer and the double but turns the
    // int, the float and the bool into text.
    AnalyticHelper::FireEvent("all", {{"z", 12}, {"y", int64_t{7}}, {"x", 0.1f}, {"w", 0.5}, {"v", true}, {"t", "hi"}},
                              {All});
    // The list names two back ends and a bare number 7, yet the events file receives the event as
    // well. Without parameters the cloud line is just the name, while the other two write empty
    // braces.
    AnalyticHelper::FireEvent("bare", std::nullopt, {Firebase, Appflyers, FireEventType{7}});

    EXPECT_THAT(Sent("events"), ElementsAre("all {'z':12,'y':7,'x':0.1,'w':0.5,'v':true,'t':'hi','u':0}", "bare {}"));
    EXPECT_THAT(Sent("cloud"),
                ElementsAre("all {'z':'12','y':7,'x':'0.1','w':0.5,'v':'True','t':'hi','u':'0'}", "bare"));
    EXPECT_THAT(Sent("attribution"),
                ElementsAre("all {'z':'12','y':'7','x':'0.1','w':'0.5','v':'True','t':'hi','u':'0'}", "bare {}"));
}

TEST(ServicesAnalytics, TheReadyMadeReportsLeaveOneAFrame) {
    Preferences::SetInt("user_type", 100);
    AnalyticHelper::Instance().Initialize();
    AnalyticHelper::SetButtonClick("801", "game");
    // The last byte of the name is not valid UTF-8. It has to come out as a replacement character
    // instead of spoiling the line.
    AnalyticHelper::SetPageShow("ready", 12, "Tide \xFF");
    AnalyticHelper::SetPageShow("ignored", {{"page", PageType::result}});

    // The count is taken before each frame runs: 0, 1, then 2 lines for three waiting reports.
    for (int frames = 0; frames < 3; ++frames) {
        EXPECT_EQ(std::ranges::count(EventsFile(), '\n'), frames);
        RunFrames();
    }
    EXPECT_THAT(Sent("events"), ElementsAre("button_click {'button_id':'801','page':'game','u':1}",
                                            "page_show {'page':'ready','song_id':12,'song_name':'Tide �','u':1}",
                                            "page_show {'page':'result','u':1}"));
    EXPECT_EQ(Preferences::GetInt("user_type"), 166);
}

TEST(ServicesAnalytics, WhatStillWaitsAtQuitIsSent) {
    // Counts the lines on disk that contain the given text, so it shows what has been written at
    // that very moment.
    const auto lines = [](const std::string& backEnd, std::string_view type) {
        const std::string file = ReadFile(DataFolder::Path("analytics/" + backEnd + ".jsonl")).value_or("");
        return std::ranges::count_if(Split(file, "\n", EmptyParts::Drop),
                                     [&](std::string_view line) { return line.find(type) != line.npos; });
    };
    for (int i = 0; i < 4; ++i) AnalyticHelper::FireEvent("last", {{"n", i}}, {All});
    AnalyticHelper::AddUserSet("diamond", {{"diamond", 5}});
    RunFrames();
    // One frame has passed, so one of the four events is out and three still wait along with the
    // user property.
    EXPECT_EQ(lines("events", R"("last")"), 1);

    // No frame runs after this, so whatever is still queued has to be written during the
    // notification itself.
    Frame::NotifyQuit();
    EXPECT_EQ(lines("events", R"("last")"), 4);
    EXPECT_EQ(lines("events", R"("user_set")"), 1);
    EXPECT_EQ(lines("attribution", R"("last")"), 4);
    EXPECT_THAT(Sent("cloud"), IsEmpty()) << "the cloud was never ready";
}

TEST(ServicesAnalytics, ABackEndThatIsLateOrMissingHoldsUpNoOther) {
    // The registry is shared by the whole process, so it is handed over for restoring before an
    // entry is taken out.
    FreshStart::Restore(ReportManagerBase::Registry());
    ReportManagerBase::Registry().erase("AppsFlyerManager.AppsFlyerReportManager");
    const LogCapture log;
    for (const char* name : {"first", "second"}) AnalyticHelper::FireEvent(name, std::nullopt, {All});

    // Events arrive although one back end is missing and another has not been built yet.
    EXPECT_THAT(SentNames("events"), ElementsAre("first", "second"));
    EXPECT_THAT(Sent("cloud"), IsEmpty());
    EXPECT_TRUE(log.Contains("AppsFlyer未初始化"));

    // The cloud appears only now, and still receives both earlier events in their order.
    Build("FirebaseSDKMgr:");
    EXPECT_THAT(Sent("cloud"), ElementsAre("first", "second"));
}

TEST(ServicesAnalytics, CloudEventsWaitForTheServiceAndThenLeaveOneAFrameInOrder) {
    const auto cloudLines = [] {
        return std::ranges::count(ReadFile(DataFolder::Path("analytics/cloud.jsonl")).value_or(""), '\n');
    };
    for (const char* name : {"first", "second", "third"}) AnalyticHelper::FireEvent(name, std::nullopt, {Firebase});
    // Frames alone must not release anything while the service does not exist.
    RunFrames(5);
    EXPECT_EQ(cloudLines(), 0);

    const auto& cloud = Build("FirebaseSDKMgr:").Require<FirebaseSDKMgr>();
    ASSERT_TRUE(RunUntil([&] { return cloud.firebaseStatus == FirebaseSDKMgr::FirebaseStatus::READY; }));
    // Some lines may have left by the time the service reports ready, so the counting starts from
    // what is there.
    auto sent = cloudLines();
    // Ten frames are the limit, so a queue that stops moving fails the test instead of hanging it.
    for (int frame = 0; frame < 10 && sent < 3; ++frame) {
        RunFrames();
        const auto now = cloudLines();
        EXPECT_LE(now - sent, 1) << "frame " << frame;
        sent = now;
    }
    EXPECT_THAT(SentNames("cloud"), ElementsAre("first", "second", "third"));
}

TEST(ServicesAnalytics, TheCloudFailsWhenItsDependenciesCannotBeFixed) {
    // A plain file where the folder belongs keeps the folder from being created, which is how the
    // failure is brought about.
    ASSERT_TRUE(WriteFileAtomically(DataFolder::Path("analytics"), "a file in the folder's place"));
    Build("FirebaseSDKMgr:");
    RunFrames(10);
    EXPECT_EQ(FirebaseSDKMgr::Instance->firebaseStatus, FirebaseSDKMgr::FirebaseStatus::FAILED);
}

TEST(ServicesAnalytics, ThePlayersRecordOutlastsTheProcess) {
    ShushuSdkMgr::Instance().Initialize("113_guding");
    // The first launch records the install as well as the start. The second one below has neither
    // install line, and its play count goes from 1 to 2.
    EXPECT_THAT(Sent("events"), ElementsAre("user_set {'first_install_time':'2026-06-15 12:00:00'}", "app_install {}",
                                            "app_start {}", "user_set {'total_game_play':1}"));
    EXPECT_THAT(EventsFile(), HasSubstr(R"("ab_test":"113_guding","is_firstStart":true,"#country":"test_country")"));
    const std::string id = sdk::EventAnalytics::Get().DistinctId();

    // A fresh back end over the same stored data acts as the next launch, so the distinct id must
    // be read back and not made anew.
    sdk::EventAnalytics::Install(sdk::EventAnalytics::CreateLocal());
    ShushuSdkMgr::Instance().Initialize("113_guding");
    EXPECT_THAT(Sent("events"), ElementsAre("app_start {}", "user_set {'total_game_play':2}"));
    EXPECT_THAT(EventsFile(), HasSubstr(R"("is_firstStart":false)"));
    EXPECT_EQ(sdk::EventAnalytics::Get().DistinctId(), id);

    // The 500 seconds spent away must not count as play time, but the 30 that pass afterwards
    // must.
    LeaveFor(500);
    WallClock::AdvanceManual(30);
    // Discards what has been sent so far, so that the next check sees the report of the second
    // departure.
    Sent("events");
    LeaveFor(1);
    // The search text stops after the first decimal, so further digits of the time do not matter.
    EXPECT_THAT(Sent("events"), testing::Contains(HasSubstr("{'total_game_time':30.2")));
}

TEST(ServicesAnalytics, WithTrackingOffNothingIsRecordedEvenBeforeTheTablesLoad) {
    // Switched off before the first report, which is itself raised before initialization, so an
    // event queued early must be dropped too.
    Preferences::SetInt("Analytic_Data_Helper", 0);
    AnalyticHelper::SetPageShow("songs");
    RunFrames(2);
    ShushuSdkMgr::Instance().Initialize("113_guding");
    AnalyticHelper::AddUserSet("diamond", {{"diamond", 5}});
    sdk::EventAnalytics::Get().Track("game_over");
    LeaveFor(1);

    EXPECT_THAT(Sent("events"), IsEmpty());
    // Even the local play count is not stored, so nothing is left behind on the device either.
    EXPECT_FALSE(Preferences::HasKey("total_game_play"));
}

TEST(ServicesAnalytics, AFullFileLosesItsOldestWholeLines) {
    Settings::Set("analytics_kilobytes", "2");
    for (int i = 0; i < 100; ++i) {
        sdk::EventAnalytics::Get().Track("tick", {{"n", i}});
        // Two kilobytes are 2048 bytes, and the limit has to hold after every write, not just at
        // the end.
        ASSERT_LE(EventsFile().size(), 2048u);
    }
    const Lines kept = Sent("events");
    // Trimming must leave a good part of the history. Emptying the file would also respect the
    // limit, but would fail here.
    ASSERT_GT(kept.size(), 8u);
    EXPECT_EQ(kept.back(), "tick {'n':99}");
}

TEST(ServicesAnalytics, APadIsBothBroadAndLarge) {
    // The first screen is large, nearly 26 inches across the diagonal at 100 dpi, but too long and
    // narrow. The second has a 4:3 shape and measures 2560 / 264, about 9.7 inches. The third is
    // broader than the first but only about 6 inches.
    EXPECT_EQ(DeviceTypeOf({2340, 1080}, 100), ENUM_Device_Type::Phone);
    EXPECT_EQ(DeviceTypeOf({1536, 2048}, 264), ENUM_Device_Type::Pad);
    EXPECT_EQ(DeviceTypeOf({1280, 800}, 252), ENUM_Device_Type::Phone);

    Screen::SetWindowSize(1536, 2048);
    // The same pixels give another device type when the density changes: at 400 dpi the diagonal
    // shrinks from 9.7 to 6.4 inches.
    for (const auto& [dpi, type] : {std::pair{264.0f, "Pad"}, {400.0f, "Phone"}}) {
        Screen::SetDpi(dpi);
        EXPECT_THAT(SuperProperties("113_guding", false).ToJson(), HasSubstr(std::string(R"("is_phone":")") + type))
            << dpi;
    }
}

}  // namespace
}  // namespace services_test
