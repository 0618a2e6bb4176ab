/*
 * Shows a tip each time the window opens or is shown again, and ties the ad banner to the window's
 * life. The banner is asked for when the window becomes active, except on a first start, and is
 * hidden on both hide and close.
 */
#include "screens/loading/loading_wnd.hpp"

#include "engine/core/random.hpp"
#include "engine/gui/slider.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "services/ads/ads_manager.hpp"

namespace game {

float LoadingWnd::GetSliderValue() const { return Part<Slider>("Slider").Value(); }

void LoadingWnd::OnOpen() {
    BindClick("BackBtn", [] { GameManager::Instance().LoadFailAndBack(true); });
    RandomShowTip();
}

void LoadingWnd::OnShow() {
    if (WndObject()) RandomShowTip();
}

void LoadingWnd::OnActive() {
    if (!MyDataManager::IsFirstStart.Get()) AdsManager::Instance().ShowBannerNotFirst();
}

void LoadingWnd::OnHide() {
    AdsManager::Instance().HideBanner();
    // Hidden again here, so each later showing begins without the button until SetBackBtnActive
    // brings it back.
    if (WndObject()) SetBackBtnActive(false);
}

void LoadingWnd::OnClose() { AdsManager::Instance().HideBanner(); }

void LoadingWnd::RandomShowTip() {
    constexpr int kTipCount = 4;
    if (m_activeTipGo) m_activeTipGo->SetActive(false);

    // The stored number is the last tip shown in order: 2 leads to tip 3 and stores 3. From 4 on
    // the choice is random, and a negative value counts as 0.
    int tip = std::max(LoadingWndTipShowedNum.Get(), 0);
    if (tip < kTipCount) {
        LoadingWndTipShowedNum.Set(++tip);
    } else {
        tip = Random().Range(1, kTipCount + 1);
    }
    m_activeTipGo = &Part("tip" + std::to_string(tip));
    m_activeTipGo->SetActive(true);
}

}  // namespace game
