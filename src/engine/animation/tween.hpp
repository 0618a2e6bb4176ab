#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/ease.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

struct TweenState;

enum class Loop { Restart, Yoyo };

/// A handle to a change that plays by itself, from the animation phase of this frame on, whether or not its target is
/// active. It ends with its owner. Every call is harmless on an empty or ended one.
///
///     TweenScale(icon, Vec3(1.2f), 0.2).SetLoops(2, Loop::Yoyo).OnComplete(*this, [this] { ... });
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// `apply` gets the eased progress.
    Tween(const Owner& owner, double seconds, std::function<void(float)> apply);

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(double seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween IgnoreTimeScale() const;

    /// A later callback replaces an earlier one. It is dropped if its own owner has ended.
    Tween OnUpdate(const Owner& owner, std::function<void()> callback) const;
    Tween OnComplete(const Owner& owner, std::function<void()> callback) const;

    /// Neither completed nor killed; it may be paused.
    bool Active() const;
    void SetPaused(bool paused) const;

    /// Stops where it is, without the completion callback.
    void Kill() const;

    /// Jumps to the end, with the completion callback. An endless one is killed.
    void Complete() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> m_state;
};

/// Tweens, waits and calls on one time line. Give it each tween in the frame in which that was made.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    /// Together with the last one appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(double atSeconds, Tween tween) const;
};

/// Kills every tween that belongs to this owner. The tweens of a transform belong to its object.
void KillTweens(const Owner& owner);

/// Between two values of any type that can be added and scaled.
template <class T, class Set>
Tween TweenValue(const Owner& owner, T from, T to, double seconds, Set set) {
    return Tween(owner, seconds, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

/// From whatever `get` answers when the tween starts to play, which is after its delay.
template <class T, class Get, class Set>
Tween TweenTo(const Owner& owner, Get get, Set set, T to, double seconds) {
    return Tween(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : LerpUnclamped(*from, to, t));
    });
}

enum class Axis { X, Y, Z };
ENUM_NAMES(Axis, X, Y, Z)

/// `Shortest` turns each angle by at most half a turn; `Beyond360` goes from the angle read to the very angle given.
enum class Turn { Shortest, Beyond360 };

Tween TweenPosition(SceneObject& object, Vec3 to, double seconds);
Tween TweenPosition(SceneObject& object, Axis axis, float to, double seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, double seconds);
Tween TweenLocalPosition(SceneObject& object, Axis axis, float to, double seconds);
Tween TweenScale(SceneObject& object, Vec3 to, double seconds);
Tween TweenScale(SceneObject& object, Axis axis, float to, double seconds);
Tween TweenRotation(SceneObject& object, Vec3 toDegrees, double seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotation(SceneObject& object, Vec3 toDegrees, double seconds, Turn turn = Turn::Shortest);

}  // namespace engine
