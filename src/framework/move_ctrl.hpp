#pragma once

#include <memory>

#include "engine/core/callback.hpp"
#include "engine/core/math.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Reads one kind of pointer's sideways drag, once a step, and hands it on as a fraction of the screen's width,
/// positive to the right. The first step of a drag gives 0.
class IPlatformMoveCtrl {
public:
    IPlatformMoveCtrl(float maxMoveLen, Callback<void(float)> dragHandler)
        : maxMoveLen(maxMoveLen), dragHandler(std::move(dragHandler)) {}
    virtual ~IPlatformMoveCtrl() = default;

    virtual void Move() = 0;

    const Vec3& LastPosition() const { return lastPosition; }
    void SetDragHandler(Callback<void(float)> handler) { dragHandler = std::move(handler); }

    /// Where the last reading that counted found the pointer, in logical pixels. The origin stands for none, so that
    /// the next reading starts a drag.
    Vec3 lastPosition{};
    /// This step's reading, 0 while nothing is held.
    float DeltaMove = 0;
    /// The largest jump of the pointer in one step that still counts as a drag, squared: square pixels.
    float maxMoveLen;
    Callback<void(float)> dragHandler;
    /// The finger reader's sideways motion in this step, in pixels.
    float deltaX = 0;
    /// The last reading that counted.
    float deltaRate = 0;

protected:
    bool HasLastPosition() const { return glm::dot(lastPosition, lastPosition) >= 1e-10f; }
    void Report(float rate, const Vec3& position);
};

/// For a mouse. A jump longer than √`maxMoveLen` in one step, as when the cursor leaves the window and comes back
/// elsewhere, is no drag: the readings go on measuring from where the pointer was until the button is pressed anew.
class EditorMoveCtrl final : public IPlatformMoveCtrl {
public:
    using IPlatformMoveCtrl::IPlatformMoveCtrl;
    void Move() override;
};

/// For a finger, whose every move counts unless it is more than a screen to the right.
class PhoneMoveCtrl final : public IPlatformMoveCtrl {
public:
    using IPlatformMoveCtrl::IPlatformMoveCtrl;
    void Move() override;
};

/// A reader for each kind of pointer, made on first need; the one in use is that of the pointer that came down last,
/// so a touch screen keeps the finger's reading where the game also has a mouse.
class PlatformMoveCtrls {
public:
    /// The screen's width squared, a sixth of it: a jump of about 41 % of the width.
    static float MaxMoveLen();

    /// Makes the readers if there are none yet. They keep this limit for good.
    void Check(float maxMoveLen, const Callback<void(float)>& handler);
    void SetDragHandler(const Callback<void(float)>& handler);

    /// Null before `Check`.
    IPlatformMoveCtrl* Current() const;

    /// The next reading of either starts a new drag.
    void ResetLastPosition();

private:
    std::unique_ptr<IPlatformMoveCtrl> m_mouse;
    std::unique_ptr<IPlatformMoveCtrl> m_finger;
};

}  // namespace game
