/*
 * Keeps one notification waiting for each entry of kReminders. The first frame registers the
 * channel and the logging of received notifications, but schedules nothing. Each pause or resume
 * then passes every reminder to KeepScheduled, which asks for the status of the stored id and
 * schedules a new notification only where none is left.
 */
#include "services/platform/daily_push.hpp"

#include <fmt/core.h>

#include "engine/core/wall_clock.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "sdk/notifications.hpp"

namespace game {
namespace {

constexpr const char* kChannelId = "default_channel";
constexpr const char* kIcon = "bigicon";

struct Reminder {
    Preference<int> id;
    int hour;
    std::string_view titleKey;
    std::string_view textKey;
};

// The ids are stored rather than held for the run alone: a new run would start from no ids and schedule a second
// pair beside the one still waiting from the last run.
const Reminder kReminders[] = {
    {Preference<int>{"UniversalPushID"}, 12, "pushtitle2", "pushcontent2"},
    {Preference<int>{"MusicPushID"}, 19, "pushtitle1", "pushcontent1"},
};

// The next time the local clock shows this full hour. For 12, a call at 11:59 gives today and a
// call at 12:00 or later gives tomorrow. On the last day of a month the day runs past the month's
// end, so ToUnix has to carry it over.
double NextTimeAt(int hour) {
    const LocalTime now = WallClock::Local();
    return LocalTime{now.year, now.month, now.day + (now.hour >= hour ? 1 : 0), hour}.ToUnix();
}

void KeepScheduled(const Reminder& reminder) {
    auto& notifications = sdk::Notifications::Get();
    const int id = reminder.id.Get();
    Log::Info(fmt::format("{} {}: {}", reminder.id.Key(), id, EnumName(notifications.Status(id))));

    // A delivered reminder is cancelled first, then the status is asked for again: only an id that
    // is no longer found gets a successor. A reminder still waiting is left alone, which prevents
    // duplicates.
    if (notifications.Status(id) == sdk::NotificationStatus::Delivered) notifications.Cancel(id);
    if (notifications.Status(id) != sdk::NotificationStatus::NotFound) return;

    // The new id replaces the stored one, so the next check follows this notification. The texts
    // are looked up now, and a waiting reminder keeps them even if the language changes.
    reminder.id.Set(notifications.Schedule({.title = UILocalization::Name(reminder.titleKey),
                                            .text = UILocalization::Name(reminder.textKey),
                                            .smallIcon = kIcon,
                                            .largeIcon = kIcon,
                                            .channel = kChannelId,
                                            .fireTime = NextTimeAt(reminder.hour)}));
}

}  // namespace

REGISTER_COMPONENT(DailyPush);

void DailyPush::OnFirstFrame() {
    KeepAcrossScenes(Object());

    auto& notifications = sdk::Notifications::Get();
    // The id must be the one that KeepScheduled names as its channel; Android 8 and later drop
    // notifications whose channel is not registered.
    notifications.RegisterChannel(
        {.id = kChannelId, .name = "Default Channel", .description = "For Generic notifications"});
    notifications.Received.Connect(*this, [](int id, const sdk::Notification& received) {
        Log::Info(
            fmt::format("Received notification {} on {}: {}, {}", id, received.channel, received.title, received.text));
    });

    const auto opener = notifications.LaunchNotification();
    Log::Info(opener ? "Opened from the notification " + opener->title : "Not opened from a notification");
}

// The flag is ignored: the check is the same in both directions, and repeating it adds nothing
// while a reminder waits.
void DailyPush::OnAppPause(bool) {
    for (const Reminder& reminder : kReminders) KeepScheduled(reminder);
}

}  // namespace game
