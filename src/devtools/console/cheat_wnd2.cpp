/*
 * Wires up the console window's buttons: one runs the typed text through `RunConsoleText` and then
 * keeps, hides or closes the window as that answers, while the others close it, open the ads debug
 * view or refresh the language cycler.
 */
#include "devtools/console/cheat_wnd2.hpp"

#include "devtools/console/commands.hpp"
#include "engine/gui/input_field.hpp"
#include "services/ads/ads_manager.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

void CheatWnd2::OnOpen() {
    WinStyle += WindowStyle::KeepOriginal | WindowStyle::IgnoreBlur;
    BindClick("Button", &CheatWnd2::CheatClick);
    BindClick("Button1", [this] { Close(); });
    BindClick("DebugView", [] { AdsManager::Instance().ShowDebugView(); });
    BindClick("ButtonL", &CheatWnd2::SwitchLang);
}

void CheatWnd2::CheatClick() {
    switch (RunConsoleText(Part<InputField>("InputField").GetText())) {
        case ConsoleExit::Stay: return;
        case ConsoleExit::Hide: return Hide();
        case ConsoleExit::Close: return Close();
    }
}

// This is no toggle: `NeedShow` decides, and without a cycler nothing happens.
void CheatWnd2::SwitchLang() {
    if (UIItem* cycler = UIRoot::Instance().LanguageCycler()) cycler->SetActive(cycler->NeedShow());
}

}  // namespace game
