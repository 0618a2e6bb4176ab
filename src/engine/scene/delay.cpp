/*
 * Keeps delayed actions in one list, from which a system in the delays phase calls those that are
 * due and then removes them.
 */
#include "engine/scene/delay.hpp"

#include <utility>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

struct Delay {
    double due;
    int64_t askedInFrame;
    Callback<> action;
};

void RunDueDelays() {
    auto& delays = Immortal<std::vector<Delay>>();
    for (size_t i = 0; i < delays.size(); ++i) {
        // A delay of 0 seconds is due at once but waits for another frame, so an action that asks
        // again cannot keep this loop going.
        if (Time::Reached(delays[i].due) && delays[i].askedInFrame != Time::FrameCount()) {
            // Taken out before the call, since the action may add a delay and so move the vector's
            // entries.
            std::exchange(delays[i].action, {})();
        }
    }
    std::erase_if(delays, [](const Delay& delay) { return !delay.action; });
}

const bool kRegistered = Frame::AddSystem(Phase::Delays, RunDueDelays);
const bool kFresh = FreshStart::Add([] { Immortal<std::vector<Delay>>().clear(); });

}  // namespace

void After(double seconds, const Owner& owner, std::function<void()> action) {
    Immortal<std::vector<Delay>>().push_back({Time::Now() + seconds, Time::FrameCount(), {owner, std::move(action)}});
}

}  // namespace engine
