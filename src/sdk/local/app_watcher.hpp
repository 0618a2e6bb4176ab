#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace sdk {

/// Tells the local services when the player leaves the app and comes back. The pause under a full-screen ad is neither.
class AppWatcher final : public engine::Component {
public:
    static AppWatcher& Get();

    engine::Signal<> Left, Returned, Quitting;

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { Quitting(); }

    bool m_away = false;
};

}  // namespace sdk
