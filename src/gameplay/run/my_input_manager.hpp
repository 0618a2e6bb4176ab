#pragma once

#include <any>
#include <optional>

#include "engine/core/callback.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// Turns the finger's sideways motion into one number a frame: a fraction of the screen's width, positive to the right.
class MyInputManager final : public MonoSingleton<MyInputManager> {
public:
    void SetDragHandler(Callback<void(float)> handler) { m_dragHandler = std::move(handler); }

    /// Reads the finger and calls the handler. Whoever steers calls it once a frame.
    void MyUpdate();

    /// What the last reading gave; 0 without a finger.
    float DeltaMove() const { return m_deltaMove; }

    void SetInputEnable(bool enable) { isInputEnable = enable; }
    void ModifyInputState(const std::any& data) { SetInputEnable(std::any_cast<bool>(data)); }

    /// The next reading starts a new drag.
    void ResetLastPosition() { m_lastX.reset(); }

    bool isInputEnable = true;

private:
    Callback<void(float)> m_dragHandler;
    std::optional<float> m_lastX;
    float m_deltaMove = 0;
};

}  // namespace game
