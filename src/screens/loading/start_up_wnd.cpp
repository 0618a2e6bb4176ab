#include "screens/loading/start_up_wnd.hpp"

#include "engine/device/screen.hpp"
#include "engine/gui/image.hpp"
#include "framework/utils.hpp"
#include "screens/loading/load_bar.hpp"

namespace game {

void StartUpWnd::UpdateSlider(float value) { ShowLoadProgress(*this, value); }

void StartUpWnd::OnOpen() {
    CheckPad();
    EveryFrame([this](float dt) { Creep(dt); });
}

// Nothing reports between the last table and the finished level, and a bar that stands still looks like a hang.
void StartUpWnd::Creep(float dt) {
    constexpr float kLimit = 0.9f;
    constexpr float kGapClosedPerSecond = 2;

    const float share = Part<Image>("Fill").FillAmount();
    if (share < kLimit) UpdateSlider(share + (kLimit - share) * kGapClosedPerSecond * dt);
}

void StartUpWnd::CheckPad() {
    if (!Utils::IsPad()) return;

    constexpr Vec2 kPlaceOnTablet{0, -57};
    GuiRect& picture = Part<GuiRect>("Bg");
    picture.SetSize(picture.Size() * (Screen::Width() / picture.Width()));
    picture.SetAnchoredPosition(kPlaceOnTablet);
}

}  // namespace game
