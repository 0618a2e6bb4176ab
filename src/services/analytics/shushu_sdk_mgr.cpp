/*
 * Sets up the event analytics at start-up and forwards events and user properties to them. Init
 * settles the stored switch into OpenTrack, and Initialize later sends what is known about this
 * start. The sending methods check OpenTrack, directly or through UserSet, so with tracking off
 * they send nothing. Play time is measured from TimeGameStart to a pause or quit.
 */
#include "services/analytics/shushu_sdk_mgr.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/wall_clock.hpp"
#include "engine/storage/settings.hpp"
#include "framework/numbers.hpp"
#include "sdk/analytics/event_analytics.hpp"
#include "services/analytics/super_properties.hpp"

namespace game {
namespace {

const Setting<std::string> kTimeServer{"time_server", ""};
const Preference<int> kFirstStart{"is_first_start", 1};
const Preference<int> kTotalGamePlay{"total_game_play", 0};

std::string Timestamp(const LocalTime& time, std::string_view colon) {
    return fmt::format("{:04}-{:02}-{:02} {:02}{}{:02}{}{:02}", time.year, time.month, time.day, time.hour, colon,
                       time.minute, colon, time.second);
}

}  // namespace

REGISTER_COMPONENT(ShushuSdkMgr);

void ShushuSdkMgr::Init() {
    // The default is written back, so a later change of DefaultOpen does not reach a player who
    // already has a stored value.
    if (IsOpenState.Get() == -1) IsOpenState.Set(DefaultOpen ? 1 : 0);
    OpenTrack = IsOpenState.Get() == 1;

    auto& analytics = sdk::EventAnalytics::Get();
    analytics.EnableTracking(OpenTrack);
    analytics.CalibrateTime(kTimeServer.Get());
}

void ShushuSdkMgr::Initialize(std::string_view channel) {
    Log::Error("shu shu start");
    if (!OpenTrack) return;

    // Reached only with tracking on. Until then RecordGameTime returns early, so a pause before
    // this point sends nothing.
    TimeGameStart = WallClock::SinceStartup();
    IsGameStart = true;

    auto& analytics = sdk::EventAnalytics::Get();
    Log::Info("Device id " + analytics.DeviceId() + ", distinct id " + analytics.DistinctId());
    // Reads the first-start flag, which must not be cleared before this; it is set to 0 at the
    // end. The super properties go in before the automatic events are enabled, so that those can
    // carry them too.
    ApplySuperProperties(SuperProperties(channel, kFirstStart.Get() > 0));
    UserSetOnce({{"first_install_time", Timestamp(WallClock::Local(), ":")}});
    analytics.EnableAutoEvents();

    kTotalGamePlay.Add(1);
    SetUserProperty(UserProperty::total_game_play, kTotalGamePlay.Get());
    kFirstStart.Set(0);
}

void ShushuSdkMgr::Track(std::string_view eventName, const sdk::EventParams& properties) const {
    if (!OpenTrack) return;
    Log::Info(eventName);
    sdk::EventAnalytics::Get().Track(eventName, properties);
}

void ShushuSdkMgr::UserSet(const sdk::EventParams& properties) const {
    if (OpenTrack) sdk::EventAnalytics::Get().UserSet(properties);
}

void ShushuSdkMgr::UserSetOnce(const sdk::EventParams& properties) const {
    if (OpenTrack) sdk::EventAnalytics::Get().UserSetOnce(properties);
}

void ShushuSdkMgr::SetUserProperty(UserProperty type, sdk::EventValue value) const {
    UserSet({{std::string(EnumName(type)), std::move(value)}});
}

void ShushuSdkMgr::SetLastGameStartTime() const {
    constexpr std::string_view kWideColon = "：";
    const double now = WallClock::Now();
    // The fraction of the second as four digits: .25 gives 2500, and the largest value is 9999.
    const int tenThousandths = static_cast<int>((now - std::floor(now)) * 10000);
    UserSet({{"last_game_start_time",
              fmt::format("{}{}{:04}", Timestamp(LocalTime::FromUnix(now), kWideColon), kWideColon, tenThousandths)}});
}

void ShushuSdkMgr::SetDouble(std::string_view key, double value) {
    // Without a precision, fmt writes the shortest text that parses back to the same double; a
    // fixed number of decimals would lose digits.
    Preferences::SetString(key, fmt::format("{}", value));
}

double ShushuSdkMgr::GetDouble(std::string_view key, double fallback) {
    return Preferences::HasKey(key) ? TryParseDouble(Preferences::GetString(key)).value_or(0) : fallback;
}

void ShushuSdkMgr::OnAppPause(bool paused) {
    if (paused) return RecordGameTime();
    TimeGameStart = WallClock::SinceStartup();
}

void ShushuSdkMgr::RecordGameTime() {
    if (!IsGameStart) return;

    const double now = WallClock::SinceStartup();
    // The exchange reads the old mark and starts the next span in one step: marked at 10 s and
    // paused at 70 s, it sends 60.
    SetUserProperty(UserProperty::total_game_time, now - std::exchange(TimeGameStart, now));
}

}  // namespace game
