/*
 * Passes the launch progress to the bar and, on tablets only, fits the background picture to the
 * screen.
 */
#include "screens/loading/start_up_wnd.hpp"

#include "engine/device/screen.hpp"
#include "engine/gui/gui_rect.hpp"
#include "framework/utils.hpp"
#include "screens/loading/load_bar.hpp"

namespace game {

void StartUpWnd::UpdateSlider(float value) { ShowLoadProgress(*this, value); }

void StartUpWnd::OnOpen() { CheckPad(); }

void StartUpWnd::CheckPad() {
    if (!Utils::IsPad()) return;

    constexpr Vec2 kPlaceOnTablet{0, -57};
    GuiRect& picture = Part<GuiRect>("Bg");
    // Both sides grow by the same factor, so the picture keeps its proportions: 1000 wide on a
    // 1200 screen gives 1.2.
    picture.SetSize(picture.Size() * (Screen::Width() / picture.Width()));
    picture.SetAnchoredPosition(kPlaceOnTablet);
}

}  // namespace game
