/*
 * Opens the run's settings panel, unfolded and at its sensitivity part, and closes along with it,
 * keeping the resource bar hidden in between.
 */
#include "screens/settings/sensitivity_wnd.hpp"

#include "screens/run/ingame_setting_panel.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

void SensitivityWnd::OnOpen() {
    UIRoot::ShowResourceBar(false);

    auto& panel = Part<IngameSettingPanel>("IngameSettingPanel");
    panel.OnClose.Connect(*this, [this] { OnIngameSettingClose(); });
    panel.Unfold();
    panel.ShowChanegeSensitive();
}

void SensitivityWnd::OnIngameSettingClose() {
    UIRoot::ShowResourceBar(true);
    Close();
}

}  // namespace game
