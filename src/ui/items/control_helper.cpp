/*
 * Runs actions later: after a number of frames, counted down in Update, or after a number of
 * seconds, through a routine or a timer. Only one frame-counted call can be pending, while the
 * timed ones are independent of each other.
 */
#include "ui/items/control_helper.hpp"

#include <utility>

#include "engine/scene/delay.hpp"

namespace game {
namespace {

Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    // Calling an empty std::function would throw.
    if (action) action();
}

}  // namespace

REGISTER_COMPONENT(ControlHelper);

// Replaces a call still pending. With frames at 1 the count starts at 2, so the second Update from
// now makes the call; at zero or below the count stays 0 and nothing runs.
ControlHelper& ControlHelper::DoOnNextFrame(std::function<void()> nextAction, int frames) {
    m_nextFrameCall = {*this, std::move(nextAction)};
    m_framesLeft = frames > 0 ? frames + 1 : 0;
    return *this;
}

void ControlHelper::DoCoroutine(std::function<void()> postAction, double waitSeconds) {
    Start(CallAfter(waitSeconds, std::move(postAction)));
}

void ControlHelper::DoInvoke(std::function<void()> action, double delaySeconds) {
    After(delaySeconds, *this, std::move(action));
}

void ControlHelper::Update(float) {
    OnUpdate();
    // Zero means idle, and is tested first so that the count never goes negative.
    if (m_framesLeft == 0 || --m_framesLeft > 0) return;

    // Both callbacks are taken out before either runs, so the action can book another call without
    // having it wiped.
    const Callback<> call = std::exchange(m_nextFrameCall, {});
    const Callback<> onComplete = std::exchange(m_onNextCallComplete, {});
    call();
    onComplete();
}

}  // namespace game
