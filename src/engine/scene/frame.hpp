#pragma once

#include <functional>

#include "engine/core/lifetime.hpp"

namespace engine {

class SceneObject;

/// The points of a logic step at which the engine's systems run, in order.
enum class Phase {
    /// Before any hook: pointer events.
    Input,
    /// Before any hook: results of downloads and other background work.
    Network,
    /// In each fixed step, after `FixedUpdate`: gravity.
    FixedMotion,
    /// After the movers of each fixed step, and again after `Update`. Time reads the start of that step.
    Contacts,
    /// After the routines: one-shot delays.
    Delays,
    /// Tweens and animators.
    Animation,
    /// After `LateUpdate`: cameras, particles, trails.
    Late,
    /// GUI layout.
    Layout,
    /// Last, after destruction and scene loads: storing what the step changed.
    Commit,
};

namespace Frame {

/// Has a system run in every step. It can be called from a static initialiser:
///
///     const bool kRegistered = Frame::AddSystem(Phase::Late, StepParticles);
bool AddSystem(Phase phase, std::function<void()> system);

/// Runs one logic step. The host cuts each frame into steps of at most `Time::kLongestStep`.
void Step(double seconds);

/// For the renderer, after it has drawn a frame.
void NotifyPostRender();

/// For the host: the app went to the background or came back, lost or gained the focus, or is about to end.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();

/// Frees every object, without hooks, while the rest of the program still stands. No step may follow.
void Shutdown();

/// Asks the host to end the program after this frame.
void RequestQuit();
bool QuitRequested();

/// Stops the game under a full-screen object, for as long as that exists. Components get their pause notice at once,
/// and their resume notice at the start of the first step after it has gone. Meanwhile game time and the mixer stand
/// still, and a step runs only `Input`, `Layout`, `Commit`, destruction, and the first-frame and `Update` hooks within
/// the cover, which get the real `dt`.
void Cover(SceneObject& cover);
bool Covered();

}  // namespace Frame
}  // namespace engine
