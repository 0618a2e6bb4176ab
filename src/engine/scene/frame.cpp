/*
 * Runs one logic step at a time. Step chooses between the whole game sequence and a short one
 * confined to a covering object, and both end in Commit. Registered systems, component hooks and
 * routines take turns in a fixed order, so a change of order changes what each of them sees of the
 * others' work. The state they share is a single Loop, which a fresh start resets except for its
 * systems.
 */
#include "engine/scene/frame.hpp"

#include <map>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/core/time.hpp"
#include "engine/device/input.hpp"
#include "engine/scene/component_hooks.hpp"
#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine::Frame {
namespace {

using RoutineScheduler::Moment;

struct Loop {
    std::map<Phase, Signal<>> systems;
    int64_t fixedSteps = 0;
    Handle<SceneObject> cover;
    // The two pause reasons are kept apart so that the end of one cannot resume the app while the
    // other still holds.
    bool pausedByCover = false;
    bool pausedByHost = false;
    bool quitRequested = false;
};

Loop& TheLoop() { return Immortal<Loop>(); }

const bool kFresh = FreshStart::Add([] {
    Loop& loop = TheLoop();
    loop.fixedSteps = 0;
    loop.cover = {};
    loop.pausedByCover = loop.pausedByHost = loop.quitRequested = false;
});

// Indexing the map creates an empty signal for a phase that no system has joined, so no check is
// needed here.
void Run(Phase phase) { TheLoop().systems[phase](); }

void Run(FrameHook hook) {
    ComponentHooks::RunFirstFrames();
    ComponentHooks::Run(hook, static_cast<float>(Time::Delta()));
}

void DispatchContacts() {
    ComponentHooks::RunFirstFrames();
    // Contacts are worked out as of the start of the step: with Now at 1.00 and a Delta of 0.02,
    // systems read 0.98 for as long as this override stands.
    const Time::Override startOfStep(Time::Now() - Time::Delta(), Time::Delta());
    Run(Phase::Contacts);
}

void CatchUpFixedSteps() {
    int64_t& steps = TheLoop().fixedSteps;
    // Each step's time is computed from the count and not by adding up, so rounding errors do not
    // build up. If the step were 0.02 and 49 had run, the next would be due at 1.00 and would read
    // 1.00. A long frame runs several, a short one perhaps none.
    while (Time::Reached((steps + 1) * Time::kFixedStep)) {
        const Time::Override fixedTime(++steps * Time::kFixedStep, Time::kFixedStep);
        Run(FrameHook::FixedUpdate);
        Run(Phase::FixedMotion);
        DispatchContacts();
        RoutineScheduler::Resume(Moment::AfterFixedStep);
    }
}

void StepGame(double seconds) {
    Time::Advance(seconds);
    ComponentHooks::RunFirstFrames();
    Run(Phase::Input);
    Run(Phase::Network);
    CatchUpFixedSteps();
    Run(FrameHook::Update);
    DispatchContacts();
    RoutineScheduler::Resume(Moment::AfterUpdate);
    Run(Phase::Delays);
    Run(Phase::Animation);
    Run(FrameHook::LateUpdate);
    Run(Phase::Late);
    Run(Phase::Layout);
    RoutineScheduler::Resume(Moment::EndOfFrame);
    // Objects destroyed during the step go only after its last hooks and routines, and before
    // requested scenes replace or join the loaded ones.
    SceneTree::CollectDestroyed();
    LoadRequestedScenes();
}

void StepCover(const SceneObject& cover, double seconds) {
    // Game time does not move, while the cover's Update below still gets the real seconds.
    Time::Advance(0);
    ComponentHooks::RunFirstFrames(&cover);
    Run(Phase::Input);
    ComponentHooks::Run(FrameHook::Update, static_cast<float>(seconds), &cover);
    Run(Phase::Layout);
    SceneTree::CollectDestroyed();
}

/// The app is paused while either reason holds, and hears only of the change.
void SetPauseReason(bool& reason, bool holds) {
    // The reason passed in must be one of these two flags, or the comparison sees no change. If a
    // cover already pauses the app, a host pause goes from true to true and sends nothing.
    const auto paused = [] { return TheLoop().pausedByCover || TheLoop().pausedByHost; };
    const bool before = paused();
    reason = holds;
    if (paused() != before) ComponentHooks::AppPause(paused());
}

}  // namespace

bool AddSystem(Phase phase, std::function<void()> system) {
    // The systems belong to the program, not to a game in it, so a fresh start keeps them.
    TheLoop().systems[phase].Connect(Owner::Program(), std::move(system));
    return true;
}

void Step(double seconds) {
    Input::BeginStep();
    if (const SceneObject* cover = TheLoop().cover) {
        StepCover(*cover, seconds);
    } else {
        // This runs in every uncovered step, but gives notice only in the first one after a cover
        // has gone.
        SetPauseReason(TheLoop().pausedByCover, false);
        StepGame(seconds);
    }
    Run(Phase::Commit);
}

void NotifyPostRender() { ComponentHooks::Run(FrameHook::PostRender, 0); }

void NotifyPause(bool paused) {
    SetPauseReason(TheLoop().pausedByHost, paused);
    // Stores what the pause hooks changed without waiting for another step.
    Run(Phase::Commit);
}

void NotifyFocus(bool focused) { ComponentHooks::AppFocus(focused); }

void NotifyQuit() {
    ComponentHooks::AppQuit();
    Run(Phase::Commit);
}

void Shutdown() {
    // Routines go first, so that locals in their coroutine frames are destroyed while the objects
    // they may refer to still exist.
    RoutineScheduler::Clear();
    SceneTree::FreeAll();
}

void RequestQuit() { TheLoop().quitRequested = true; }
bool QuitRequested() { return TheLoop().quitRequested; }

void Cover(SceneObject& cover) {
    // A second cover takes the place of the first; as the pause flag is already set, no further
    // notice goes out.
    TheLoop().cover = &cover;
    SetPauseReason(TheLoop().pausedByCover, true);
}

bool Covered() { return TheLoop().cover; }

}  // namespace engine::Frame
