#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.hpp"
#include "framework/single_mono_base.hpp"

namespace game::hair {

/// What a countdown tells its listeners each time its interval runs out.
struct TimeEventArgs {
    float LastTime = 0;
    float LostTime = 0;
    int DealTimes = 0;

    void Clear() { *this = {}; }
};

/// A countdown of `mTime` seconds that calls its listeners every `mEventTime` seconds of unpaused play.
class TimerHandler {
public:
    TimerHandler(float total, float interval);

    /// Full time and interval again, and the arguments zeroed.
    void Restart();
    void Update(float dt);

    float mTime;
    float mUpdateTime;
    float mEventTime;
    float mUpdateEventTime;
    Signal<TimerHandler&, const TimeEventArgs&> mEventHandler;
    TimeEventArgs args;
};

using TimerPtr = std::shared_ptr<TimerHandler>;

/// Runs the hair runner's countdowns, once a frame. A finished one stays, inert, until it is deleted or restarted.
class MyTimer final : public SingleMonoBase<MyTimer> {
public:
    /// A new running countdown. The callback ends with its owner.
    TimerPtr StartTimer(float total, float interval, const Owner& owner,
                        std::function<void(TimerHandler&, const TimeEventArgs&)> callback);

    /// Restarts it, and adds it if it is not there.
    void StartTimer(const TimerPtr& handler) { RestartTimer(handler); }
    void RestartTimer(const TimerPtr& handler);
    void DeleteTimer(const TimerPtr& handler);

private:
    void Update(float dt) override;
    void OnDestroy() override;

    std::vector<TimerPtr> mTimeHandles;
};

}  // namespace game::hair
