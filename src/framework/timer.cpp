/*
 * Runs scheduled actions from `Update`: first the due events in list order, then, unless that pass
 * was cut short, the daily subscribers whose day has passed. Actions may add or remove events
 * while the list is walked, so the walk goes by index, removal only empties a slot, and `Update`
 * erases empty slots afterwards.
 */
#include "framework/timer.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "framework/dates.hpp"

namespace game {

REGISTER_COMPONENT(Timer);

void TimeEvent::SetExcuteTime(double delayTime) { excuteTime = Time::Now() + delayTime; }

void Timer::AddTimeEvent(const std::shared_ptr<TimeEvent>& tEvent) {
    if (tEvent->times == 0) return;
    // `delay` sets the first wait and `interval` the later ones: with 0.5, 1 and two firings, it
    // is due at 0.5 and then 1 second after the first firing.
    tEvent->SetExcuteTime(tEvent->delay);
    m_timeEventList.push_back(tEvent);
}

std::shared_ptr<TimeEvent> Timer::AddTimeEvent(TimeEvent tEvent) {
    const auto shared = std::make_shared<TimeEvent>(std::move(tEvent));
    AddTimeEvent(shared);
    return shared;
}

void Timer::RemoveTimeEvent(const std::shared_ptr<TimeEvent>& tEvent) {
    // Only the first slot is emptied if the event is listed twice.
    const auto slot = std::ranges::find(m_timeEventList, tEvent);
    if (slot != m_timeEventList.end()) slot->reset();
}

void Timer::AddDailyRefreshEvent(IDailyRefresh& dailyRefresh) {
    if (std::ranges::count(m_dailyRefreshList, &dailyRefresh, &Handle<IDailyRefresh>::Get) > 0) return;
    dailyRefresh.AddTime = WallClock::Local();
    m_dailyRefreshList.emplace_back(&dailyRefresh);
}

void Timer::RemoveDailyRefreshEvent(IDailyRefresh& dailyRefresh) {
    std::erase_if(m_dailyRefreshList, [&](const auto& subscriber) { return subscriber.Get() == &dailyRefresh; });
}

void Timer::Update(float) {
    const bool passCompleted = FireDueEvents();
    std::erase_if(m_timeEventList, [](const auto& event) { return !event || !event->life.Alive(); });
    if (passCompleted) RefreshDailySubscribers();
}

bool Timer::FireDueEvents() {
    for (size_t i = 0; i < m_timeEventList.size(); ++i) {
        // This copy keeps the event alive if its action empties the slot or makes the list grow.
        const std::shared_ptr<TimeEvent> event = m_timeEventList[i];
        if (!event || !event->life.Alive() || Time::Now() < event->excuteTime) continue;
        if (const auto action = event->action) Guarded(action);

        // An action that cancels itself and everything after it ends the frame's pass, daily subscribers included.
        if (IsClearedFrom(i)) return false;
        if (!m_timeEventList[i]) continue;

        // The same event can be listed twice, and must not count below zero into repeating for ever.
        if (event->times > 0) --event->times;
        if (event->times == 0) {
            m_timeEventList[i].reset();
        } else {
            event->SetExcuteTime(event->interval);
        }
    }
    return true;
}

// Also true when the last event cancels itself; daily subscribers then wait for a later frame.
bool Timer::IsClearedFrom(size_t index) const {
    return std::all_of(m_timeEventList.begin() + static_cast<std::ptrdiff_t>(index), m_timeEventList.end(),
                       [](const auto& event) { return !event; });
}

void Timer::RefreshDailySubscribers() {
    std::erase_if(m_dailyRefreshList, [](const auto& subscriber) { return !subscriber; });
    // Walks a copy, as both the removal and the callback may change the list. Removing first lets
    // `OnDailyRefresh` subscribe again; while still listed, it would be turned away as a
    // duplicate.
    for (const Handle<IDailyRefresh>& subscriber : std::vector(m_dailyRefreshList)) {
        if (!subscriber || !IsNewerDay(WallClock::Local(), subscriber->AddTime)) continue;
        RemoveDailyRefreshEvent(*subscriber);
        Guarded([&] { subscriber->OnDailyRefresh(); });
    }
}

}  // namespace game
