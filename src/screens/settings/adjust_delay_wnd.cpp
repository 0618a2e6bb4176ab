/*
 * Hosts the calibration panel and closes when the panel reports its own closing, by which time the
 * delay is stored. The resource bar is hidden meanwhile.
 */
#include "screens/settings/adjust_delay_wnd.hpp"

#include "content/sound_manager.hpp"
#include "engine/gui/text.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "screens/settings/new_music_adjustment_panel.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

void AdjustDelayWnd::OnOpen() {
    WinStyle += WindowStyle::HideResources;
    UIRoot::ShowResourceBar(false);
    Part<NewMusicAdjustmentPanel>("pfb_NewMusicAdjustmentPanel").closeEvent = {*this, [this] { Close(); }};

    // Called once by hand, since the message only tells of later language changes.
    ResetText();
    MessageBus::AddListener(EMessageType::LanguagleChangeUI, *this, [this](const std::any&) { ResetText(); });
}

void AdjustDelayWnd::OnClose() {
    SoundManager::Instance().StopMusic();
    UIRoot::ShowResourceBar(true);
}

void AdjustDelayWnd::ResetText() {
    Part<Text>("TextClose").SetFontSize(MyDataManager::Language.Get() == "Russian" ? 40 : 56);
}

}  // namespace game
