#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// The player's options, and the ways to the language list, the delay calibration, the rating and two web pages.
class SettingWnd final : public Window<SettingWnd> {
    void OnOpen() override;
    void OnClose() override;
    void OnActive() override;

    void OnVibrateToggle();
    void DisplayVibrate();
    void CloseBtn();

    bool isPreShowBanner = false;

    /// The song list's glow, while this window holds it, and where it came from.
    Handle<SceneObject> m_glow;
    Handle<SceneObject> m_glowHome;
};

}  // namespace game
