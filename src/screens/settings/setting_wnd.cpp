/*
 * Leads to the other option windows and switches vibration. While active it tells the run mode
 * that the settings are open, and borrows the song list's glow by making it a child of its own. On
 * closing it undoes both, and its close button also restores the banner's earlier state.
 */
#include "screens/settings/setting_wnd.hpp"

#include "engine/scene/delay.hpp"
#include "framework/global_func.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "screens/results/rate_us_wnd.hpp"
#include "screens/settings/adjust_delay_wnd.hpp"
#include "screens/settings/language_wnd.hpp"
#include "screens/song_list/song_list_tab_image_bg.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "services/ads/ads_manager.hpp"
#include "ui/root/ui_root.hpp"
#include "ui/widgets/switcher.hpp"

namespace game {

void SettingWnd::OnOpen() {
    BindClick("Vibrate", &SettingWnd::OnVibrateToggle);
    BindClick("Languages", [] { GlobalFunc::OpenWnd<LanguageWnd>(); });
    BindClick("Adjustment", [] { GlobalFunc::OpenWnd<AdjustDelayWnd>(); });
    BindClick("RateUs", [] { GlobalFunc::OpenWnd<RateUsWnd>(); });
    // The names of this object and the next don't say what they open: this one leads to the
    // privacy page, "AboutUs" to the terms of service.
    BindClick("Sensitive", GlobalFunc::Privacy);
    BindClick("AboutUs", GlobalFunc::TermOfService);
    BindClick("CloseButton", &SettingWnd::CloseBtn);
    DisplayVibrate();

    // Read before `ShowBanner`, so that `CloseBtn` leaves a banner that was already there.
    isPreShowBanner = UIRoot::Instance().BannerBottom().ActiveSelf();
    AdsManager::Instance().ShowBanner();
}

void SettingWnd::OnActive() {
    After(0, *this, [] { RunMode::Current().SetSettingsOpen(true); });

    SongListWnd* songList = SongListWnd::Find();
    if (!songList) return;

    songList->TabImageBg().SetImageEnable(false);
    m_glow = &songList->TabImageBg().Object();
    // Activation can come again while the glow is already here. Noting its parent then would make
    // this window its home, and the real one would be lost.
    if (m_glow->Parent() != WndObject()) m_glowHome = m_glow->Parent();
    m_glow->SetParent(WndObject(), Keep::Local);
}

void SettingWnd::OnClose() {
    // A hidden song list does not take its glow back, and would lose it with this window.
    if (m_glow && m_glowHome && m_glow->Parent() == WndObject()) m_glow->SetParent(m_glowHome, Keep::Local);
    RunMode::Current().SetSettingsOpen(false);
}

void SettingWnd::OnVibrateToggle() {
    MyDataManager::IsVibrate.Set(!MyDataManager::IsVibrate.Get());
    DisplayVibrate();
}

// Reads the stored setting, so the switch shows what was saved.
void SettingWnd::DisplayVibrate() { Part<Switcher>("Vibrate/Switcher").SetIsOn(MyDataManager::IsVibrate.Get()); }

void SettingWnd::CloseBtn() {
    if (!isPreShowBanner) AdsManager::Instance().HideBanner();
    Close();
}

}  // namespace game
