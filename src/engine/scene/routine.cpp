/*
 * Runs coroutines that stretch over many frames. Start runs one up to its first wait and lists it
 * if it is still going; each co_await notes in the promise what is awaited, and Resume continues
 * those that are due at the given moment. The list's shared state keeps the coroutine alive, while
 * handles refer to it weakly and so never prolong it.
 */
#include <vector>

#include "engine/core/immortal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/component_hooks.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace engine {

struct RoutineState {
    // Release takes the coroutine away from the Routine, leaving this state as the only one to
    // destroy it; for the same reason it cannot be copied.
    RoutineState(Routine routine, Lifetime host) : coroutine(routine.Release()), life(std::move(host)) {}
    RoutineState(const RoutineState&) = delete;
    ~RoutineState() { coroutine.destroy(); }

    // The coroutine suspends at its end instead of freeing itself, so done() may still be asked
    // then.
    bool Running() const { return life.Alive() && !coroutine.done(); }

    void Resume() {
        resumedInFrame = Time::FrameCount();
        coroutine.resume();
    }

    Routine::Coroutine coroutine;
    Lifetime life;
    int64_t resumedInFrame = 0;
};

namespace {

using Routines = std::vector<std::shared_ptr<RoutineState>>;
using Promise = Routine::promise_type;
using RoutineScheduler::Moment;

bool IsDue(const RoutineState& routine, Moment moment) {
    const Promise& promise = routine.coroutine.promise();
    // A routine last resumed in frame 7 is not due after the Update of frame 7, but is in frame 8.
    // This is why waiting for 0 seconds still takes a frame.
    const bool inLaterFrame = moment == Moment::AfterUpdate && routine.resumedInFrame != Time::FrameCount();
    switch (promise.wait) {
        case Routine::Wait::Frame: return inLaterFrame;
        case Routine::Wait::EndOfFrame: return moment == Moment::EndOfFrame;
        case Routine::Wait::FixedStep: return moment == Moment::AfterFixedStep;
        case Routine::Wait::Time: return inLaterFrame && Time::Reached(promise.until);
        case Routine::Wait::UnscaledTime: return inLaterFrame && Time::Unscaled() >= promise.until;
        // There is no test for a later frame here: a waiter that stands behind the awaited routine
        // in the list goes on in the same pass in which that one ends, and one that stands before
        // it goes on in the next.
        case Routine::Wait::Routine: return moment == Moment::AfterUpdate && !promise.awaited.Running();
    }
    return false;
}

Promise::Suspension WaitFor(Promise& promise, Routine::Wait wait, double until = 0) {
    promise.wait = wait;
    promise.until = until;
    return {};
}

}  // namespace

bool RoutineHandle::Running() const {
    const auto state = m_state.lock();
    return state && state->Running();
}

void RoutineHandle::Stop() const {
    // This only marks the routine as ended. Its coroutine is not destroyed here, since it may be
    // the very one that is calling.
    if (const auto state = m_state.lock()) state->life = {};
}

void Promise::unhandled_exception() {
    // Rethrows the current exception inside Guarded. The coroutine then goes to its final
    // suspension and counts as done.
    Guarded([] { throw; });
}

Promise::Suspension Promise::await_transform(NextFrame) { return WaitFor(*this, Wait::Frame); }
Promise::Suspension Promise::await_transform(EndOfFrame) { return WaitFor(*this, Wait::EndOfFrame); }
Promise::Suspension Promise::await_transform(NextFixedStep) { return WaitFor(*this, Wait::FixedStep); }

Promise::Suspension Promise::await_transform(Seconds seconds) {
    return WaitFor(*this, Wait::Time, Time::Now() + seconds.value);
}

Promise::Suspension Promise::await_transform(UnscaledSeconds seconds) {
    return WaitFor(*this, Wait::UnscaledTime, Time::Unscaled() + seconds.value);
}

Promise::Suspension Promise::await_transform(RoutineHandle& other) {
    awaited = other;
    Suspension suspension = WaitFor(*this, Wait::Routine);
    // Waiting on a routine that has already ended does not suspend at all.
    suspension.ready = !other.Running();
    return suspension;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Lifetime host) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), std::move(host));
    state->Resume();
    // A routine that ended without waiting is never listed, and its handle reports that it is not
    // running.
    if (state->Running()) Immortal<Routines>().push_back(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(Moment moment) {
    Routines& routines = Immortal<Routines>();
    // Routines started during the pass are appended beyond count and wait for a later one. Indices
    // are used because such an append may reallocate the vector; the states themselves do not
    // move.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (!routine.Running() || !IsDue(routine, moment)) continue;
        ComponentHooks::RunFirstFrames();
        // The first-frame hooks may just have stopped this routine or ended its host, so it is
        // asked again.
        if (routine.Running()) routine.Resume();
    }
    // Ended routines are removed only after the loop, so that no index shifts and no coroutine is
    // destroyed while it runs.
    std::erase_if(routines, [](const auto& routine) { return !routine->Running(); });
}

void RoutineScheduler::Clear() { Immortal<Routines>().clear(); }

}  // namespace engine
