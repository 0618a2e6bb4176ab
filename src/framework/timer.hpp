#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/wall_clock.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// An action for the `Timer`. Times are seconds of game time.
struct TimeEvent {
    TimeEvent(const Owner& owner, double delay, std::function<void()> action, int times = 1, double interval = 1)
        : life(owner.Life()), delay(delay), action(std::move(action)), times(times), interval(interval) {}

    void SetExcuteTime(double delayTime);

    Lifetime life;
    double delay;
    std::function<void()> action;

    /// Firings left. A negative count repeats until the event is removed or its owner ends.
    int times;
    double interval;

    /// When it fires next.
    double excuteTime = 0;
};

/// Called once, on the first frame of a later calendar day than the one on which it was added.
class IDailyRefresh : public Owner {
public:
    virtual ~IDailyRefresh() = default;
    virtual void OnDailyRefresh() = 0;

    LocalTime AddTime;
};

/// Fires delayed and repeated actions, in the order in which they were added, across scene loads.
class Timer final : public MonoSingleton<Timer> {
public:
    /// An event whose `times` is 0 is refused.
    void AddTimeEvent(const std::shared_ptr<TimeEvent>& tEvent);

    /// `AddTimeEvent({*this, 0.5, [this] { ... }})`. Keep the result only if you will remove the event.
    std::shared_ptr<TimeEvent> AddTimeEvent(TimeEvent tEvent);

    /// Harmless on null, and on an event that is not scheduled.
    void RemoveTimeEvent(const std::shared_ptr<TimeEvent>& tEvent);

    void AddDailyRefreshEvent(IDailyRefresh& dailyRefresh);
    void RemoveDailyRefreshEvent(IDailyRefresh& dailyRefresh);

private:
    void Update(float dt) override;
    /// False if an action removed the rest of the list, which ends this frame's pass.
    bool FireDueEvents();
    bool IsClearedFrom(size_t index) const;
    void RefreshDailySubscribers();

    /// A removed event leaves an empty slot until the end of the next pass, so that no action can shift the others.
    std::vector<std::shared_ptr<TimeEvent>> m_timeEventList;
    std::vector<Handle<IDailyRefresh>> m_dailyRefreshList;
};

}  // namespace game
