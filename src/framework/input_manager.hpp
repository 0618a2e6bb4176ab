#pragma once

#include <any>

#include "engine/core/callback.hpp"
#include "framework/mono_singleton.hpp"
#include "framework/move_ctrl.hpp"

namespace game {

/// Reports the pointer's sideways drag in every fixed step, as a fraction of the screen's width.
class InputManager final : public MonoSingleton<InputManager> {
public:
    void SetDragHandler(Callback<void(float)> handle);
    void SetInputEnable(bool enable) { m_isInputEnable = enable; }

    /// A listener for a message that carries the switch as a `bool`.
    void ModifyInputState(const std::any& data) { SetInputEnable(std::any_cast<bool>(data)); }

    /// The next step measures from wherever the pointer is then.
    void ResetLastPosition() { m_platformMoveCtrl.ResetLastPosition(); }

    /// Makes the readers on first need, with the jump limit of the screen at that moment.
    void CheckMoveCtrl() { m_platformMoveCtrl.Check(PlatformMoveCtrls::MaxMoveLen(), m_dragHandler); }

    /// The reader of the pointer in use; null before the first frame.
    IPlatformMoveCtrl* PlatformMoveCtrl() const { return m_platformMoveCtrl.Current(); }

private:
    void OnFirstFrame() override { CheckMoveCtrl(); }
    void FixedUpdate(float dt) override;

    bool m_isInputEnable = true;
    Callback<void(float)> m_dragHandler;
    PlatformMoveCtrls m_platformMoveCtrl;
};

}  // namespace game
