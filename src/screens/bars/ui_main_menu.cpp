/*
 * Turns a row of toggles into tabs: switching one on opens its window and hides the other one. The
 * shop tab opens nothing here; it hides both windows and sets a stored flag. The handlers are
 * connected before the level tab is switched on.
 */
#include "screens/bars/ui_main_menu.hpp"

#include "engine/gui/toggle.hpp"
#include "framework/my_data_manager.hpp"
#include "screens/settings/setting_wnd.hpp"
#include "screens/song_list/song_list_wnd.hpp"

namespace game {
namespace {

void HideIfOpen(IWindow* window) {
    if (window) window->Hide();
}

void OnLevelToggle() {
    GlobalFunc::OpenWnd<SongListWnd>();
    HideIfOpen(SettingWnd::Find());
}

void OnSettingsToggle() {
    GlobalFunc::OpenWnd<SettingWnd>();
    HideIfOpen(SongListWnd::Find());
}

void OnShopToggle() {
    HideIfOpen(SongListWnd::Find());
    HideIfOpen(SettingWnd::Find());
    MyDataManager::ClickMainMenuShopBtn.Set(true);
}

}  // namespace

REGISTER_COMPONENT(UIMainMenu);

void UIMainMenu::Initialize() {
    BindTab(Part("LevelToggle"), OnLevelToggle);
    BindTab(Part("SettingsToggle"), OnSettingsToggle);
    if (SceneObject* shop = Control("ShopToggle")) BindTab(*shop, OnShopToggle);
    Part<Toggle>("LevelToggle").SetIsOn(true);
}

void UIMainMenu::BindTab(SceneObject& tab, void (*onSelected)()) {
    // A toggle also signals when it goes off, and that change must not open its window again.
    tab.Require<Toggle>().ValueChanged.Connect(*this, [onSelected](bool isOn) {
        if (isOn) onSelected();
    });
}

}  // namespace game
