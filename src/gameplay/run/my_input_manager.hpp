#pragma once

#include <any>

#include "engine/core/callback.hpp"
#include "framework/mono_singleton.hpp"
#include "framework/move_ctrl.hpp"

namespace game {

/// The runner reads drags as the framework does, only when it asks.
using IMyPlatformMoveCtrl = IPlatformMoveCtrl;
using MyEditorMoveCtrl = EditorMoveCtrl;
using MyPhoneMoveCtrl = PhoneMoveCtrl;

/// Turns the pointer's sideways motion into one number a frame: a fraction of the screen's width, positive to the
/// right.
class MyInputManager final : public MonoSingleton<MyInputManager> {
public:
    void SetDragHandler(Callback<void(float)> handler);

    /// Reads the pointer and calls the handler. Whoever steers calls it once a frame.
    void MyUpdate();

    /// What the last reading gave; 0 while nothing is held.
    float DeltaMove() const;

    void SetInputEnable(bool enable) { isInputEnable = enable; }
    void ModifyInputState(const std::any& data) { SetInputEnable(std::any_cast<bool>(data)); }

    /// The next reading starts a new drag.
    void ResetLastPosition() { m_platformMoveCtrl.ResetLastPosition(); }

    /// Makes the readers on first need, with the jump limit of the screen at that moment.
    void CheckMoveCtrl() { m_platformMoveCtrl.Check(PlatformMoveCtrls::MaxMoveLen(), m_dragHandler); }

    /// The reader of the pointer in use; null before the first frame and the first handler.
    IMyPlatformMoveCtrl* PlatformMoveCtrl() const { return m_platformMoveCtrl.Current(); }

    bool isInputEnable = true;

private:
    void OnFirstFrame() override { CheckMoveCtrl(); }

    Callback<void(float)> m_dragHandler;
    PlatformMoveCtrls m_platformMoveCtrl;
};

}  // namespace game
