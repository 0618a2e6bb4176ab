#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Keeps two reminders scheduled, for noon and for the evening. It looks at them whenever the app pauses or resumes.
class DailyPush final : public Component {
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
};

}  // namespace game
