#pragma once

#include <cstdint>

#include "ui/items/ui_item.hpp"

namespace game {

/// The frame-rate read-out of the UI root.
class UIFps final : public UIItem {
public:
    void ShowRate(double framesPerSecond) const;
    void EnableMask(bool turn) const { fpsText().SetActive(turn); }

private:
    SceneObject& fpsText() const { return Object().Require("UIFps"); }
};

/// Counts the frames, and keeps `UIFps` up to date while that is switched on.
class ShowFPS final : public Component {
    void OnFirstFrame() override;
    void Update(float) override;

    double f_LastInterval = 0;
    std::int64_t i_Frames = 0;
    double f_Fps = 0;
    /// The host's frame that was counted last.
    std::int64_t m_countedFrame = 0;
};

}  // namespace game
