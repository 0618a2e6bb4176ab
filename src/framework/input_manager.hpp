#pragma once

#include <any>
#include <optional>

#include "engine/core/callback.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// Reports the finger's sideways drag in every fixed step, as a fraction of the screen's width.
class InputManager final : public MonoSingleton<InputManager> {
public:
    void SetDragHandler(Callback<void(float)> handle) { m_dragHandler = std::move(handle); }
    void SetInputEnable(bool enable) { m_isInputEnable = enable; }

    /// A listener for a message that carries the switch as a `bool`.
    void ModifyInputState(const std::any& data) { SetInputEnable(std::any_cast<bool>(data)); }

    /// The next step measures from wherever the finger is then.
    void ResetLastPosition() { m_lastX.reset(); }

private:
    void FixedUpdate(float dt) override;

    Callback<void(float)> m_dragHandler;
    bool m_isInputEnable = true;
    std::optional<float> m_lastX;
};

}  // namespace game
