#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/core/signal.hpp"
#include "sdk/service.hpp"

namespace sdk {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibrates = false;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;

    /// Seconds since 1970.
    double fireTime = 0;
};

enum class NotificationStatus { Unavailable = -1, NotFound, Scheduled, Delivered };
ENUM_NAMES(NotificationStatus, Unavailable, NotFound, Scheduled, Delivered)

/// The device's local notifications, which outlast the process.
class Notifications : public Service<Notifications> {
public:
    /// Keeps its schedule in "notifications.json" in the data folder, and delivers to the log.
    static std::unique_ptr<Notifications> CreateLocal();

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Answers the notification's id, which is never 0 and never used twice.
    virtual int Schedule(const Notification& notification) = 0;
    virtual NotificationStatus Status(int id) = 0;
    virtual void Cancel(int id) = 0;

    /// The one that the player tapped to open the app.
    virtual std::optional<Notification> LaunchNotification() const = 0;

    /// One fell due while the app was running.
    engine::Signal<int, const Notification&> Received;
};

}  // namespace sdk
