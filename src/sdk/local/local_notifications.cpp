/*
 * Keeps scheduled notifications in a file and delivers them as lines in the log. Once a second,
 * and whenever a status is asked for, entries that are due are marked, saved, logged and then
 * announced through Received a frame later. Scheduling and cancelling save the list too, so it
 * carries over to the next run.
 */
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/scene/delay.hpp"
#include "sdk/local/json.hpp"
#include "sdk/notifications.hpp"

namespace sdk {
namespace {

using namespace engine;

constexpr std::string_view kScheduleFile = "notifications.json";
constexpr double kCheckSeconds = 1;

struct Entry : Notification {
    int id = 0;
    bool delivered = false;
};
// The names listed become the members of the stored file. Reading throws if one is missing, so a
// new field here makes files written without it count as broken.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, id, delivered, title, text, smallIcon, largeIcon, channel, fireTime)

struct StoredSchedule {
    int lastId = 0;
    std::vector<Entry> entries;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredSchedule, lastId, entries)

StoredSchedule LoadSchedule() {
    const Json stored = LoadObject(kScheduleFile);
    try {
        // A missing file reads as an empty object, which is normal on a first run and gives no
        // warning.
        if (!stored.empty()) return nlohmann::json(stored).get<StoredSchedule>();
    } catch (const Json::exception& error) {
        Log::Warning(std::string("The schedule of notifications is broken, and starts afresh: ") + error.what());
    }
    return {};
}

class LocalNotifications final : public Notifications {
public:
    LocalNotifications() { Watch(); }

    void RegisterChannel(const NotificationChannel& channel) override { m_channels.insert(channel.id); }

    int Schedule(const Notification& notification) override {
        // The notification is scheduled even without its channel. Channels are not stored, so they
        // have to be registered in each run.
        if (!m_channels.contains(notification.channel)) {
            Log::Warning("The notification channel \"" + notification.channel + "\" is not registered");
        }
        // The braces fill the Notification base first and then the id. The last id is stored apart
        // from the entries, so cancelling the newest one does not free its number.
        m_schedule.entries.push_back({notification, ++m_schedule.lastId});
        Save();
        return m_schedule.lastId;
    }

    NotificationStatus Status(int id) override {
        // Without this, an entry that came due since the last check would still be reported as
        // scheduled.
        DeliverDue();
        const auto entry = std::ranges::find(m_schedule.entries, id, &Entry::id);
        if (entry == m_schedule.entries.end()) return NotificationStatus::NotFound;
        return entry->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    }

    void Cancel(int id) override {
        // Delivered entries stay in the list, where Status can find them, until they are
        // cancelled. An unknown id causes no save.
        if (std::erase_if(m_schedule.entries, [id](const Entry& entry) { return entry.id == id; })) Save();
    }

    /// A line in the log cannot be tapped.
    std::optional<Notification> LaunchNotification() const override { return std::nullopt; }

private:
    void Watch() {
        After(kCheckSeconds, *this, [this] {
            DeliverDue();
            Watch();
        });
    }

    void DeliverDue() {
        for (Entry& entry : m_schedule.entries) {
            // An entry whose time passed while the app was closed is delivered at the first check
            // after the start.
            if (entry.delivered || WallClock::Now() < entry.fireTime) continue;

            // Marked and saved before it is announced, so that a restart does not deliver it
            // again.
            entry.delivered = true;
            Save();
            Log::Info("Notification: " + entry.title + ": " + entry.text);
            // Put off until the loop is over, because a handler may call Schedule or Cancel, which
            // change the vector being walked. The entry is copied for the same reason.
            After(0, *this, [this, entry] { Received(entry.id, entry); });
        }
    }

    void Save() const { SaveObject(kScheduleFile, nlohmann::json(m_schedule)); }

    StoredSchedule m_schedule = LoadSchedule();
    std::set<std::string> m_channels;
};

}  // namespace

std::unique_ptr<Notifications> Notifications::CreateLocal() { return std::make_unique<LocalNotifications>(); }

}  // namespace sdk
