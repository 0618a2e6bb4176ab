#pragma once

#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Lends an object's frames to code that is no component. Routines run on it through `Start`.
class ControlHelper final : public Component {
public:
    static ControlHelper& Attach(SceneObject& target) { return target.GetOrAdd<ControlHelper>(); }

    /// Lets that many frames pass, at least one, and runs the action in the next. It replaces one that waits.
    ControlHelper& DoOnNextFrame(std::function<void()> nextAction, int frames = 1);

    /// Runs right after the action of `DoOnNextFrame`.
    void OnComplete(std::function<void()> action) { m_onNextCallComplete = {*this, std::move(action)}; }

    /// Both run an action later. The first is dropped if the object is deactivated meanwhile.
    void DoCoroutine(std::function<void()> postAction, double waitSeconds);
    void DoInvoke(std::function<void()> action, double delaySeconds);

    Callback<> OnUpdate;
    Callback<> OnLateUpdate;

private:
    void Update(float dt) override;
    void LateUpdate(float) override { OnLateUpdate(); }

    Callback<> m_nextFrameCall;
    Callback<> m_onNextCallComplete;
    int m_framesLeft = 0;
};

}  // namespace game
