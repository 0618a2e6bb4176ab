/*
 * Closes the guide and starts the run on a press of the button or the mask, but ignores the press
 * while the level is not ready.
 */
#include "screens/home/guide_wnd.hpp"

#include "screens/home/prepare_wnd.hpp"

namespace game {

void GuideWnd::OnOpen() {
    BindPointerDown("StartBtn", &GuideWnd::StartGame);
    BindPointerDown("TopMask", &GuideWnd::StartGame);
}

void GuideWnd::StartGame() {
    if (!PrepareWnd::CanStart()) return;

    Close();
    PrepareWnd::StartGame();
}

}  // namespace game
