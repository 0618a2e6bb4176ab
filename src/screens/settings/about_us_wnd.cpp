/*
 * Shows the app's version, ties two buttons to the global functions for privacy and terms, and
 * brings the resource bar back when the close button is pressed.
 */
#include "screens/settings/about_us_wnd.hpp"

#include "framework/const.hpp"
#include "framework/global_func.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

void AboutUsWnd::OnOpen() {
    WinStyle += WindowStyle::Background | WindowStyle::HideResources;
    BindClick("CloseBtn", &AboutUsWnd::OnClickClose);
    BindClick("Privacy", GlobalFunc::Privacy);
    BindClick("TermOfService", GlobalFunc::TermOfService);
    SetText("Version/CurrentVersion", Const::kAppVersion);
}

void AboutUsWnd::OnClickClose() {
    UIRoot::ShowResourceBar(true);
    Close();
}

}  // namespace game
