#pragma once

#include "screens/top_mask.hpp"
#include "ui/windows/window.hpp"

namespace game {

/// The home screen, in front of the level that waits: the song, the ways to the menus, and the start button.
class PrepareWnd final : public Window<PrepareWnd> {
public:
    /// False until the level is built: there is no rider to start before that.
    static bool CanStart();

    /// Closes this window, opens the HUD a frame later, and starts the run a frame after that.
    static void StartGame();

    /// Shows the current song again: its name, and all else on its card.
    void UpdateSongNameText();
    void RefreshSongRedPoint();
    void HideShopRedPoint() { SetShown("SkinBtn/RedPoint", false); }

    /// For a panel that takes the place of the store's button.
    void OnClickIngameSetting() { ShowSkinBtn(false); }
    void OnCloseIngameSetting() { ShowSkinBtn(true); }
    void OpenSkinPanel();
    void OnClickSkinBackBtn();

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Main; }

private:
    void OnOpen() override;
    void OnClose() override;
    void OnShow() override { m_topMask.FadeTo(1); }
    void OnHide() override { m_topMask.FadeTo(0); }

    void OnClickSettingBtn();
    void OnClickSkinBtn();
    void OnClickSonglistBtn();
    void AddHairFunc();
    void SetNextSceneIcon();
    void ShowSkinBtn(bool shown);

    TopMask m_topMask;
};

}  // namespace game
