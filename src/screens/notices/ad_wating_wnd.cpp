/*
 * Opens an overlay and times it with a routine that sets needClose when the wait is over. Show
 * leaves the closing to its caller, who polls NeedClose and then calls SetClose; ShowThenAutoClose
 * closes by itself.
 */
#include "screens/notices/ad_wating_wnd.hpp"

#include "engine/gui/image.hpp"
#include "framework/utils.hpp"

namespace game {

void AdWatingWnd::Show(float seconds) {
    GlobalFunc::OpenWnd<AdWatingWnd>();
    AdWatingWnd& window = Instance();
    window.AnimateLoading();
    window.Start(window.AutoClose(seconds, false));
}

void AdWatingWnd::ShowThenAutoClose(float seconds) {
    GlobalFunc::OpenWnd<AdWatingWnd>();
    Instance().Start(Instance().AutoClose(seconds, true));
}

void AdWatingWnd::SetClose() { CloseIfOpen(); }

// Exist is tested first, so Instance is asked only when there is a window.
bool AdWatingWnd::NeedClose() { return !Exist() || Instance().needClose; }

void AdWatingWnd::AnimateLoading() {
    // Stops the earlier animation, so repeated calls do not run two on the same material.
    m_LoadingCor.Stop();
    m_LoadingCor = Start(Utils::LoadingTexture(Part<Image>("LoadingImg").GetMaterial()));
}

Routine AdWatingWnd::AutoClose(double seconds, bool closeDirectly) {
    if (seconds > 0) co_await Seconds{seconds};
    needClose = true;
    if (closeDirectly) Close();
}

}  // namespace game
