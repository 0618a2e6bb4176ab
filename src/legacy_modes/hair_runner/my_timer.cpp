/*
 * Counts down timers in play time and reports to their listeners at intervals. The component keeps
 * them in one list and, once a frame, passes the frame's time to each, which runs down its total
 * and its interval side by side. A paused game freezes both where they are.
 */
#include "legacy_modes/hair_runner/my_timer.hpp"

#include <algorithm>

#include "gameplay/run/game_manager.hpp"

namespace game::hair {

REGISTER_COMPONENT(MyTimer);

TimerHandler::TimerHandler(float total, float interval)
    : mTime(total), mUpdateTime(total), mEventTime(interval), mUpdateEventTime(interval) {
    args.LostTime = total;
}

void TimerHandler::Restart() {
    mUpdateTime = mTime;
    mUpdateEventTime = mEventTime;
    args.Clear();
}

// With a total of 5 and an interval of 2, events come at about 2 and 4 seconds, and the last
// second ends without one.
void TimerHandler::Update(float dt) {
    if (GameManager::Instance().PauseGame || mUpdateTime <= 0) return;
    mUpdateTime -= dt;
    mUpdateEventTime -= dt;
    if (mUpdateEventTime > 0) return;
    // Each event starts the next interval afresh: what this frame overshot is not carried over.
    mUpdateEventTime = mEventTime;
    args.LastTime = mTime - mUpdateTime;
    args.LostTime = mUpdateTime;
    ++args.DealTimes;
    mEventHandler(*this, args);
}

TimerPtr MyTimer::StartTimer(float total, float interval, const Owner& owner,
                             std::function<void(TimerHandler&, const TimeEventArgs&)> callback) {
    auto handler = std::make_shared<TimerHandler>(total, interval);
    handler->mEventHandler.Connect(owner, std::move(callback));
    mTimeHandles.push_back(handler);
    return handler;
}

void MyTimer::RestartTimer(const TimerPtr& handler) {
    if (!handler) return;
    handler->Restart();
    if (std::ranges::find(mTimeHandles, handler) == mTimeHandles.end()) mTimeHandles.push_back(handler);
}

void MyTimer::DeleteTimer(const TimerPtr& handler) { std::erase(mTimeHandles, handler); }

void MyTimer::Update(float dt) {
    // The loop runs over a copy, so a callback can start or delete countdowns without upsetting
    // it. One deleted meanwhile still gets this frame's update, and a new one waits for the next.
    const auto handlers = mTimeHandles;
    for (const TimerPtr& handler : handlers) handler->Update(dt);
}

void MyTimer::OnDestroy() {
    mTimeHandles.clear();
    SingleMonoBase::OnDestroy();
}

}  // namespace game::hair
