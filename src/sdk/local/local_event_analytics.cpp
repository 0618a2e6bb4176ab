/*
 * Records analytics events in a journal and keeps a profile from run to run: two ids, the super
 * properties that go with each event, and the user's properties. The constructor loads the profile
 * and fills its gaps, and each later change is saved at once. Events pass through Record, which
 * drops them while tracking is off; the property setters test the same flag themselves.
 */
#include <fmt/core.h>

#include <random>

#include "engine/core/log.hpp"
#include "sdk/analytics/event_analytics.hpp"
#include "sdk/local/app_watcher.hpp"
#include "sdk/local/journal.hpp"

namespace sdk {
namespace {

constexpr std::string_view kProfileFile = "analytics/profile.json";

/// Not from the game's random source: a seed must not depend on whether this is the first start.
std::string NewId() {
    // Four draws, each padded to eight hexadecimal digits, make 32 characters: a draw of 255
    // becomes 000000ff.
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

class LocalEventAnalytics final : public EventAnalytics {
public:
    LocalEventAnalytics() {
        // A copy to compare with, so that the file is written only if something was missing or of
        // the wrong type.
        const Json stored = m_profile;
        for (const char* id : {"distinct_id", "device_id"}) {
            // An id already stored is kept, since a new one would make the same player look like
            // another.
            if (!m_profile[id].is_string()) m_profile[id] = NewId();
        }
        for (const char* group : {"super", "user"}) {
            if (!m_profile[group].is_object()) m_profile[group] = Json::object();
        }
        if (m_profile != stored) Save();
    }

    void EnableTracking(bool enabled) override { m_tracking = enabled; }

    void EnableAutoEvents() override {
        // The order counts: with tracking off, the call returns before the flag is set, so a later
        // call can still start the automatic events.
        if (!m_tracking || std::exchange(m_autoEvents, true)) return;

        if (!m_profile.contains("installed")) {
            // Saved before the event is recorded: if the app stops in between, the install goes
            // unrecorded rather than being recorded twice.
            m_profile["installed"] = true;
            Save();
            Record("auto", "app_install", {});
        }
        // The first start has to be recorded here, because Returned comes only after a Left.
        Record("auto", "app_start", {});

        AppWatcher& app = AppWatcher::Get();
        app.Returned.Connect(*this, [this] { Record("auto", "app_start", {}); });
        app.Left.Connect(*this, [this] { Record("auto", "app_end", {}); });
        app.Quitting.Connect(*this, [this] { Record("auto", "app_end", {}); });
    }

    void CalibrateTime(const std::string& timeServer) override {
        if (!timeServer.empty()) engine::Log::Info("Analytics keep this machine's time, not that of " + timeServer);
    }

    void Track(std::string_view name, const EventParams& properties) override { Record("event", name, properties); }

    void SetSuperProperties(const EventParams& properties) override {
        if (!m_tracking) return;
        // Merges by key: a value given here replaces the old one, and other keys stay. No line is
        // written now; the change shows in the "super" member of later events.
        m_profile["super"].update(AsJson(properties));
        Save();
    }

    void UserSet(const EventParams& properties) override {
        if (!m_tracking) return;
        m_profile["user"].update(AsJson(properties));
        Save();
        // The line holds just the properties of this call, not the whole user group.
        m_journal.Write("user_set", {}, {{"params", AsJson(properties)}});
    }

    void UserSetOnce(const EventParams& properties) override {
        EventParams unset;
        for (const auto& [key, value] : properties) {
            // With "level" stored, a call with "level" and "country" passes on "country" alone. If
            // nothing is left, UserSet is not called and no line is written.
            if (!m_profile["user"].contains(key)) unset.Set(key, value);
        }
        if (unset.begin() != unset.end()) UserSet(unset);
    }

    // Reading throws if the id is missing or is no text; the constructor rules out both.
    std::string DistinctId() const override { return m_profile.at("distinct_id"); }
    std::string DeviceId() const override { return m_profile.at("device_id"); }

private:
    void Record(std::string_view type, std::string_view name, const EventParams& properties) const {
        if (m_tracking) m_journal.Write(type, name, {{"params", AsJson(properties)}, {"super", m_profile.at("super")}});
    }

    void Save() const { SaveObject(kProfileFile, m_profile); }

    Journal m_journal{"events"};
    Json m_profile = LoadObject(kProfileFile);
    bool m_tracking = true;
    bool m_autoEvents = false;
};

}  // namespace

std::unique_ptr<EventAnalytics> EventAnalytics::CreateLocal() { return std::make_unique<LocalEventAnalytics>(); }

}  // namespace sdk
