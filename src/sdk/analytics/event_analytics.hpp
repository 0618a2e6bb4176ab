#pragma once

#include <string>

#include "sdk/event_params.hpp"
#include "sdk/service.hpp"

namespace sdk {

/// The analytics service that knows the player: events, the player's properties, and the "super" properties that go
/// with every event. Game code reports through `AnalyticHelper`; a call to `Track` skips its queue and defaults.
class EventAnalytics : public Service<EventAnalytics> {
public:
    /// Writes "analytics/events.jsonl" in the data folder, and keeps the player's record in "profile.json" beside it.
    static std::unique_ptr<EventAnalytics> CreateLocal();

    /// While tracking is off, all that is reported is dropped.
    virtual void EnableTracking(bool enabled) = 0;

    /// From now on, it records by itself that the app was installed, came to the front and left it.
    virtual void EnableAutoEvents() = 0;
    virtual void CalibrateTime(const std::string& timeServer) = 0;

    virtual void Track(std::string_view name, const EventParams& properties = {}) = 0;
    virtual void SetSuperProperties(const EventParams& properties) = 0;
    virtual void UserSet(const EventParams& properties) = 0;

    /// Sets only those that the player does not have yet.
    virtual void UserSetOnce(const EventParams& properties) = 0;

    virtual std::string DistinctId() const = 0;
    virtual std::string DeviceId() const = 0;
};

}  // namespace sdk
